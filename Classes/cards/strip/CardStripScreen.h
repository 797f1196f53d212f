// What rebirth and training share: a card strip, and the copy of a card that the finger carries out of it.
#pragma once

#include "Classes/cards/strip/CardScrollView.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class CardStripScreen : public Screen, public CardScrollViewDelegate {
public:
    bool cardTouchBegin(Card* card, Point world) override;
    void cardTouchMovie(Point world) override;
    void cardTouchClickCard(Card* card) override;

    void touchCancelled(const Touch& touch) override { touchEnded(touch); }

protected:
    /// A card and the face that shows it.
    struct ShownCard {
        Ptr<Card> card;
        Weak<Node> face;

        void clear();
        bool isUnder(Point world) const { return face && face->contains(world); }
    };

    /// How far one move may take the finger before a press on a placed card is no longer a tap.
    static constexpr float kTapReach = 10;

    explicit CardStripScreen(int faceZ) : faceZ_(faceZ) {}

    /// The screen adds it where it belongs.
    Ptr<CardScrollView> makeStrip(Size size, CardList* cards);
    /// Accepts a drop: the carried card takes the place of what the slot held.
    void placeDraggedCard(ShownCard& slot, Point centre);
    /// Refuses a drop.
    void cardMoveBackScrollView();

    Weak<CardScrollView> strip_;

private:
    void cardMoveBackFunc();

    int faceZ_;
    ShownCard dragged_;
};

}  // namespace game
