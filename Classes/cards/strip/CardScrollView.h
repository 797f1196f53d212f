// A horizontal strip of cards that can be scrolled, tapped and dragged out.
#pragma once

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/model/Card.h"
#include "engine/scene/Layer.h"

namespace game {

class CardScrollViewDelegate {
public:
    virtual ~CardScrollViewDelegate() = default;
    /// True lets the drag start.
    virtual bool cardTouchBegin(Card* /*card*/, Point /*world*/) { return false; }
    virtual void cardTouchMovie(Point /*world*/) {}
    virtual void cardTouchEnd(Point /*world*/) {}
    virtual void cardTouchClickCard(Card* /*card*/) {}
};

class CardScrollView : public Layer {
public:
    /// The strip edits the list, which must outlive it.
    static Ptr<CardScrollView> create(Size /*viewSize*/, CardList* /*cards*/) {
        return make<CardScrollView>();
    }  // TODO

    void setCardDelegate(CardScrollViewDelegate* owner) { owner_ = weakOwner(owner); }  // TODO
    void updateScrollViewDisplay(CardList* /*cards*/) {}                                // TODO
    void setCardScrollViewTouchEnable(bool /*enabled*/) {}                              // TODO
    Rect getCardScrollViewRect() const { return {}; }                                   // TODO
    /// The centre of the card being dragged, where a refused drop flies back to.
    Point getHidedCardPosition() const { return {}; }  // TODO
    void displayHidedCard() {}                         // TODO
    /// Puts another card in the place of the one being dragged.
    void exchangeCardDispaly(Card* /*card*/) {}  // TODO
    /// Takes the dragged card out of the list. Returns its index, or -1.
    int refreshDisplayDeleteCard() { return -1; }  // TODO
    /// Inserts after the card under the point, or at the end.
    void refreshDisplayAddCard(Point /*world*/, Card* /*card*/) {}  // TODO

private:
    Weak<CardScrollViewDelegate> owner_;
};

}  // namespace game
