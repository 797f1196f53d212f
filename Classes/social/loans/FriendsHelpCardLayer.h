// Borrows a friend's card into the deck, in the place of an own card.
#pragma once

#include "Classes/social/loans/DeckSlotScreen.h"

namespace game {

class FriendsHelpCardLayerDeletage {
public:
    virtual ~FriendsHelpCardLayerDeletage() = default;
    virtual void RmoveHelpCardLayer() {}
};

class FriendsHelpCardLayer : public DeckSlotScreen {
public:
    static Ptr<FriendsHelpCardLayer> create() { return make<FriendsHelpCardLayer>(); }
    FriendsHelpCardLayer() : DeckSlotScreen(0) {}

    void init(FriendsHelpCardLayerDeletage* owner, Card* friendCard, const std::string& friendName, int points);
    void leave() override { SwapCardSaveTheServer(); }

private:
    bool isWithheld(const Card& card) const override { return hero().isBorrowedSlot(card); }
    /// The frame bar's column stands at the visible area's right edge, which the window's meets only in the long frame.
    float rightLimit() const override { return visible().right() - 100; }

    Sprite& addCaptions(const std::string& friendName);
    void SwapCardSaveTheServer();
    void UpdateBorrowCardComplete(const Reply& reply);
    Callback closer();

    Weak<FriendsHelpCardLayerDeletage> owner_;
    Ptr<Card> friendCard_;
    int points_ = 0;
};

}  // namespace game
