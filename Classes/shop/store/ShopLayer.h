// The shop: gems, card draws and the mall, a tab and a source file each. Whoever opens it also removes it.
#pragma once

#include "Classes/cards/reveal/ShowCard.h"
#include "Classes/foundation/ui/Screen.h"
#include "Classes/shop/store/Shop_Action.h"
#include "Classes/shop/vip/VipAcvityLayer.h"

namespace engine {
class TableView;
}

namespace game {

class AmountPlate;
class HelpLayer;
class SceneFrameViewLayer;
class VipButton;
struct Price;

class ShopLayer : public Screen, public ShowCardDelegate, public VipAcvityLayerDeletage {
public:
    static Ptr<ShopLayer> create();
    ShopLayer();
    ~ShopLayer() override;

    /// Before initWithFirstAction: the overlay on which the first card draw is guided.
    void setHelpLayer(HelpLayer* overlay);
    void initWithFirstAction(Shop_Action tab, SceneFrameViewLayer* bar);

    void removeShowCard() override;
    void BuyAnotherOne() override;
    void RemoveVipAcvityLayerDeletage() override;
    void getMoreGems() override;

protected:
    void boxOpened() override { refreshBar(true); }
    void boxClosed() override { refreshBar(); }

private:
    static constexpr int kCoverZ = 10;
    static constexpr int kCardPopupZ = 11;
    /// What the draw list and the mall do about a lost session. They have no retry box for "3".
    static constexpr ReplyRules kShopRules{.notLoggedIn = {OnSessionLost::TellThenLeave, SessionNotice::NotLoggedIn},
                                           .sessionEnded = {OnSessionLost::TellThenLeave, SessionNotice::Ended},
                                           .retryOnServerFailure = false};

    // The screen around the tabs
    void addButtons();
    void showGoldAndStamina();
    void refreshGoldAndStamina();
    /// The frame bar is hidden while a box, the VIP pages or the reveal covers the shop.
    void refreshBar(bool boxShown = false);
    void refreshGems();
    void showVIPPrivilege();
    void openTab(Shop_Action tab);
    /// The same, with the sound of the tab's button.
    void switchTab(Shop_Action tab);
    void setMenuItemEnable(Shop_Action openTab);
    /// Keeps a tab's list, and shows the open tab's from the top.
    void initTableView(Shop_Action tab, const Json& offers);
    /// Keeps a tab's list, and shows the rows anew where they are.
    void refreshTableView(Shop_Action tab, const Json& offers);
    void tableCellAtIndex(Node& cell, Shop_Action tab, int index);
    /// Shows the list of a draw or mall reply, or says that there is none.
    bool showListed(Shop_Action tab, const Reply& reply);
    void takeOverBalances(const Reply& reply);
    /// Says what the player lacks when the answer is no.
    bool canPay(Price price);
    void offerRecharge(const std::string& message, const char* yesKey, const char* noKey);

    // Recharge
    void initShowRechargeData();
    void buyGems(const Json& product);
    void checkConsumeStatus();
    void sendBuyCheck();
    void UpdateCheckBuyIAPComplete(const Reply& reply);

    // Card draws
    struct Draw {
        Json offer;
        bool ten = false;
    };
    void initShowGetCardData();
    void buyCard(const Json& offer);
    void buyCard_Ten(const Json& offer);
    void confirmDraw(Price price, const Draw& draw);
    void sendDraw(const Draw& draw);
    void UpdateBuyCardGoodsComplete(const Reply& reply);
    void reveal(const Json& cards);
    void refuseDraw(const Reply& reply);
    bool isGuidedDraw() const;
    void startGuide();
    /// Gives the screen back to a player who cannot do what the guide asks.
    void liftGuide();

    // The mall
    void initShowMallData();
    void showVIPCard(const Json& goods);
    void buyGoods(const Json& goods);
    void sendPurchase(const Json& goods);
    void UpdateBuyMallGoodsComplete(const Reply& reply);
    void receiveGoods(const Reply& reply);
    void showStaminaLimit();

    Shop_Action tab_ = Shop_Action::None;
    std::map<Shop_Action, Json> offers_;
    Draw lastDraw_;
    bool guideLifted_ = false;

    std::map<Shop_Action, MenuItem*> tabButtons_;
    VipButton* vipButton_ = nullptr;
    AmountPlate* gold_ = nullptr;
    AmountPlate* tickets_ = nullptr;
    Label* stamina_ = nullptr;
    Weak<TableView> list_;
    Weak<SceneFrameViewLayer> bar_;
    Weak<HelpLayer> guide_;
    Weak<VipAcvityLayer> vipPages_;
    Weak<ShowCard> reveal_;
};

}  // namespace game
