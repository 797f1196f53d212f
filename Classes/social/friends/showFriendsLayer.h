// The friend list, and the calls, gifts and blessings that are sent from it.
#pragma once

#include "Classes/shop/store/Shop_Action.h"
#include "Classes/social/friends/FriendsScreen.h"
#include "Classes/social/friends/InterMenuLayer.h"
#include "engine/widgets/ScrollView.h"

namespace game {

class showFriendsLayerDeletage {
public:
    virtual ~showFriendsLayerDeletage() = default;
    /// Opens a new mail to this friend.
    virtual void goReadEMailLayer(FriendsData* /*receiver*/) {}
    virtual void RefreshGold() {}
    virtual void RefreshGiftNum() {}
    virtual void RefreshNewEail(bool /*mail*/, bool /*requests*/, bool /*gifts*/) {}
    virtual void GoHelpCardLayer(Card* /*card*/, const std::string& /*friendName*/, int /*points*/) {}
    virtual void BuyGoodsOrBuyGmesFromShowFriends(Shop_Action /*tab*/) {}
};

class showFriendsLayer : public FriendsScreen, public IAMenuLayerDeletage {
public:
    static Ptr<showFriendsLayer> create() { return make<showFriendsLayer>(); }

    void init(showFriendsLayerDeletage* owner);
    /// Something from this friend was accepted in the gift box.
    void changeFriendShipNum(std::string_view userId);

    void FriendCall() override;
    void FriendGift() override;
    void FriendBlessing() override;
    void FriendWithFighting() override;
    void messageFriend() override;
    void removeFriend() override;
    void removeInteractiveMenu() override;

private:
    void UpdateFriendsListComplete(const Reply& reply);
    void showFriendList();
    void addRow(int index, Point position);
    Node* rowOf(const FriendsData* player) const;
    void InteractiveBtn(FriendsData& player);

    void offerShop(const std::string& message, const char* yesKey, Shop_Action tab);
    void bless();
    void send(GiftType type);
    void UpdateSendGiftComplete(const Reply& reply);
    void takeOverGiftCounts(const Reply& reply);

    Weak<showFriendsLayerDeletage> owner_;
    ScrollView* view_ = nullptr;
    Weak<InterMenuLayer> actions_;
    FriendList friends_;
    /// The friend whose pop-up was opened last.
    Ptr<FriendsData> current_;
    DailyLimit calls_;
    DailyLimit gifts_;
};

}  // namespace game
