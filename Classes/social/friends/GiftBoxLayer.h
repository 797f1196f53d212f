// The box of what the player has received: friends' calls, gifts and blessings, and the game's gifts of cards.
#pragma once

#include "Classes/social/friends/FriendsScreen.h"

namespace game {

class GiftBoxLayerDeletage {
public:
    virtual ~GiftBoxLayerDeletage() = default;
    virtual void removeGiftLayer(bool /*giftsLeft*/) {}
    /// Something from this friend was accepted.
    virtual void refreshFriendShipNum(const std::string& /*userId*/) {}
    virtual void buyGemsFromGiftBox() {}
};

class GiftBoxLayer : public FriendsScreen {
public:
    static Ptr<GiftBoxLayer> create() { return make<GiftBoxLayer>(); }

    void init(GiftBoxLayerDeletage* owner, SceneFrameViewLayer* bar);
    bool touchBegan(const Touch&) override { return true; }

private:
    void UpdateGiftBoxComplete(const Reply& reply);
    void tableCellAtIndex(Node& cell, GiftData& gift);
    void getGift(GiftData& gift, MenuItem& acceptButton);
    void UpdateAcceptGiftComplete(const Reply& reply);
    void takeOverLimits(const Reply& reply);
    void receiveCards(const Json& cards);
    void back();

    Weak<GiftBoxLayerDeletage> owner_;
    Sprite* panel_ = nullptr;
    std::vector<Ptr<GiftData>> items_;
    /// Unknown until the list has come.
    std::optional<int> unaccepted_;
    DailyLimit calls_;
    DailyLimit gifts_;
};

}  // namespace game
