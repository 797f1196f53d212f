// What borrowing and lending share: a strip of the deck, from which one card is dragged up into a slot.
#pragma once

#include "Classes/foundation/ui/CardDrag.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class DeckSlotScreen : public Screen {
public:
    /// The back button was pressed: the choice is saved, and then the owner is told.
    virtual void leave() = 0;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override { drag_.move(touch.location); }
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch&) override { drag_.cancel(); }

protected:
    /// A card is lifted by a single move that is longer than `liftThreshold`.
    explicit DeckSlotScreen(float liftThreshold);

    /// The distance from one card of the strip to the next.
    static float step();
    /// Whether a card of the deck stays out of the strip.
    virtual bool isWithheld(const Card& card) const = 0;
    /// Touches further right are the frame bar's.
    virtual float rightLimit() const = 0;

    CardRow& addStrip(float width, Point position);
    /// A slot that holds the face of `card`, if there is one.
    Sprite& addSlot(Point position, const Card* card);
    /// The same for the slot into which cards are dropped.
    Sprite& addTargetSlot(Point position, const Card* card);
    /// Returns the bar, which is still to be filled.
    Sprite& addTotalsBar();
    void GoCardInfo(Card& card);

    /// The deck's totals. The player's own life counts once for each card.
    static std::int64_t totalAttack();
    static std::int64_t totalLife();

    CardRow& strip() const { return *strip_; }
    Sprite& targetSlot() const { return *targetSlot_; }
    /// The card that was dropped into the slot, or null.
    Card* chosen() const { return chosen_; }

private:
    CardList cardsOnOffer() const;
    void choose(Card& card);

    CardDrag drag_;
    CardRow* strip_ = nullptr;
    Sprite* targetSlot_ = nullptr;
    Ptr<Card> chosen_;
};

}  // namespace game
