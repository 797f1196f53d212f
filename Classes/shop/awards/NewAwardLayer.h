// The awards centre: login awards, achievements and daily tasks.
#pragma once

#include <array>
#include <vector>

#include "Classes/foundation/ui/Screen.h"
#include "Classes/shop/common/LanguageLists.h"
#include "Classes/shop/vip/VipAcvityLayer.h"

namespace game {

class AwardRow;
class SceneFrameViewLayer;

class NewAwardLayerDeletage {
public:
    virtual ~NewAwardLayerDeletage() = default;
    /// With `refresh` the player goes back, without it to the shop's recharge tab.
    virtual void backFromAwardLayer(bool /*refresh*/) {}
    virtual void AwardGoShopLayer() {}
    virtual void Award_Help_bakc() {}
};

class NewAwardLayer : public Screen, public VipAcvityLayerDeletage {
public:
    /// The titles and descriptions of the awards, by the names that the realm gives them.
    static constexpr LanguageLists kDictionaries{"award_zhs.plist", "award_zht.plist", "award_En.plist",
                                                 "award_Ge.plist", "award_Ru.plist"};

    static Ptr<NewAwardLayer> create() { return make<NewAwardLayer>(); }
    NewAwardLayer();

    void initface(NewAwardLayerDeletage* owner, SceneFrameViewLayer* bar);
    /// Refreshes the award counters, and then tells the owner.
    void backBtn();

    bool touchBegan(const Touch&) override { return true; }
    void RemoveVipAcvityLayerDeletage() override;
    void getMoreGems() override;

private:
    /// In the order of their buttons.
    enum Tab { Login, Achievements, Tasks, TabCount };

    static constexpr int kPopupZ = 10;
    /// "3" is shown like any unknown code.
    static constexpr ReplyRules kRules{.notLoggedIn = kLeaveWithNotice.notLoggedIn, .retryOnServerFailure = false};

    /// The profile's count of what can be claimed there.
    static int& claimable(Tab tab);
    static bool isEnabled(const Json& entry) { return entry["enable"].toString() == "1"; }

    // The frame and the lists (NewAwardLayer.cpp)
    void addTabs(Menu& menu);
    /// No badge for a count below 1.
    void showBadge(Tab tab, int count);
    void allBtn(Tab tab);
    void listArrived(Tab tab, const Json& data);
    void removeScrollView();
    void initScrollview(Tab tab);
    void showCardPanel(int listId);
    void addVIPLayer();

    // Claiming (NewAwardLayerClaims.cpp)
    /// A row for the entry with this index, still without its button.
    Ptr<AwardRow> newRow(std::size_t index, int* listId = nullptr);
    void addClaimButton(std::size_t index);
    void ReceiveBtn(std::size_t index);
    void onHttpRequestCompleted(const Reply& reply, std::size_t index);
    void takeRewards(const Reply& reply);
    /// Puts the achievement's next tier in its entry's place, if it has one.
    bool advanceTier(std::size_t index);
    void show_next_award_action(std::size_t index);
    void show_card_info(int listId);

    Weak<NewAwardLayerDeletage> owner_;
    Weak<SceneFrameViewLayer> bar_;
    Weak<VipAcvityLayer> vipPages_;
    std::array<Weak<MenuItem>, TabCount> tabs_;
    std::array<Weak<Node>, TabCount> badges_;
    std::array<Weak<Label>, TabCount> captions_;
    Weak<Node> list_;
    Weak<Node> cardPanel_;

    Json dictionary_;
    /// The tab whose list is shown. It lags behind the chosen one while that has nothing to show.
    Tab listed_ = Login;
    Json::Array entries_;
    std::vector<Weak<AwardRow>> rows_;
    Json::Array nextTiers_;
};

}  // namespace game
