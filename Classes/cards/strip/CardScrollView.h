// A horizontal strip of cards from which the player taps one, or drags one out onto the owner's screen.
#pragma once

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/model/Card.h"
#include "engine/scene/Layer.h"

namespace game {

class CardRow;

class CardScrollViewDelegate {
public:
    virtual ~CardScrollViewDelegate() = default;
    /// True lets the drag start.
    virtual bool cardTouchBegin(Card* /*card*/, Point /*world*/) { return false; }
    virtual void cardTouchMovie(Point /*world*/) {}
    /// The strip stays switched off until the owner has handled the drop and switches it on again.
    virtual void cardTouchEnd(Point /*world*/) {}
    virtual void cardTouchClickCard(Card* /*card*/) {}
};

class CardScrollView : public Layer {
public:
    /// The strip edits the list, which must outlive it. It is one card high, whatever `viewSize` says.
    static Ptr<CardScrollView> create(Size viewSize, CardList* cards) {
        return make<CardScrollView>(viewSize.width, cards);
    }
    CardScrollView(float viewWidth, CardList* cards);

    /// Without an owner the strip ignores every touch.
    void setCardDelegate(CardScrollViewDelegate* owner) { owner_ = weakOwner(owner); }
    void updateScrollViewDisplay(CardList* cards);
    void setCardScrollViewTouchEnable(bool enabled);
    /// In the strip's own space.
    Rect getCardScrollViewRect() const;
    /// The centre of the card being dragged, where a refused drop flies back to.
    Point getHidedCardPosition() const;
    void displayHidedCard();
    /// Puts another card in the place of the one being dragged.
    void exchangeCardDispaly(Card* card);
    /// Takes the dragged card out of the list. Returns its index, or -1.
    int refreshDisplayDeleteCard();
    /// Inserts after the card under the point, or at the end.
    void refreshDisplayAddCard(Point world, Card* card);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }

private:
    enum class State { Idle, Pressed, Dragging, Scrolled };

    bool hasSelection() const;
    void tryToLift(Point world);
    void releaseSelected();
    void slideToList();

    CardRow* row_;
    CardList* cards_;
    Weak<CardScrollViewDelegate> owner_;
    Point lastPoint_;
    State state_ = State::Idle;
    int selected_ = -1;  // The card last pressed. It outlasts the touch.
    bool takesTouches_ = true;
};

}  // namespace game
