/*
 * Tracks one finger over the strip and turns it into a tap, a scroll or a drag. touchBegan marks a
 * card as pressed, a long enough move lifts it if the owner agrees, and touchEnded reports the
 * drop or the tap. The selected index outlasts the touch, because the owner settles a drop by
 * exchanging, deleting or showing that card afterwards. Changes are made in the list first and
 * then passed to the row.
 */
#include "Classes/cards/strip/CardScrollView.h"

#include "Classes/foundation/ui/CardRow.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {
namespace {

constexpr float kGap = 5;
constexpr float kLiftingStep = 5;
constexpr float kSlideSeconds = 0.1f;

}  // namespace

CardScrollView::CardScrollView(float viewWidth, CardList* cards) : cards_(cards) {
    row_ = add(make<CardRow>(Size(viewWidth, CardRow::slotSize().height), kGap));
    row_->onScroll([this] {
        // A scroll only cancels a press; a card already being dragged stays lifted.
        if (state_ == State::Pressed) state_ = State::Scrolled;
    });
    updateScrollViewDisplay(cards);

    setTouchPriority(1);
    setSwallow(Swallow::No);
    setTouchEnabled(true);
}

void CardScrollView::updateScrollViewDisplay(CardList* cards) {
    cards_ = cards;
    row_->show(*cards_);
    row_->setOffset({});
    // A touch still in progress ends here: with Idle, its later moves and its end report nothing
    // to the owner.
    state_ = State::Idle;
}

void CardScrollView::setCardScrollViewTouchEnable(bool enabled) {
    takesTouches_ = enabled;
    row_->setTouchEnabled(enabled);
}

Rect CardScrollView::getCardScrollViewRect() const { return row_->bounds(); }

// The selected card

bool CardScrollView::hasSelection() const { return row_->face(selected_) && selected_ < std::ssize(*cards_); }

Point CardScrollView::getHidedCardPosition() const {
    const Node* face = row_->face(selected_);
    return face ? face->worldBounds().centre() : Point();
}

void CardScrollView::displayHidedCard() {
    if (Node* face = row_->face(selected_)) face->setVisible(true);
}

void CardScrollView::releaseSelected() {
    if (Node* face = row_->face(selected_)) face->setColour(colour::white);
    displayHidedCard();
}

void CardScrollView::exchangeCardDispaly(Card* card) {
    if (!hasSelection()) return;
    (*cards_)[selected_] = card;
    row_->rearrange(*cards_, kSlideSeconds);
    displayHidedCard();
}

int CardScrollView::refreshDisplayDeleteCard() {
    if (!hasSelection()) return -1;
    // selected_ keeps its value, so afterwards it points at the card that moved up, or past the
    // end if the last one went.
    cards_->erase(cards_->begin() + selected_);
    slideToList();
    return selected_;
}

void CardScrollView::refreshDisplayAddCard(Point world, Card* card) {
    const int under = row_->indexAt(world, kGap);
    const bool hit = under != CardRow::kNone && under < std::ssize(*cards_);
    if (hit) log("index = {}", under);
    // With five cards, a drop on index 1 inserts at index 2; a drop on no card goes to the end.
    cards_->insert(hit ? cards_->begin() + under + 1 : cards_->end(), card);
    slideToList();
}

void CardScrollView::slideToList() {
    row_->rearrange(*cards_, kSlideSeconds);
    row_->setOffset({});
}

// Touches

bool CardScrollView::touchBegan(const Touch& touch) {
    if (!owner_ || !takesTouches_) return false;
    lastPoint_ = touch.location;
    state_ = State::Idle;
    const int index = row_->contains(touch.location) ? row_->indexAt(touch.location) : CardRow::kNone;
    if (index == CardRow::kNone) return false;

    state_ = State::Pressed;
    selected_ = index;
    row_->face(index)->setColour(colour::pressed);
    return true;
}

void CardScrollView::touchMoved(const Touch& touch) {
    if (state_ == State::Scrolled || (state_ == State::Pressed && !row_->contains(touch.location))) {
        // With Idle set, the release that follows is not taken for a tap.
        state_ = State::Idle;
        releaseSelected();
    }
    if (state_ == State::Pressed) tryToLift(touch.location);
    if (state_ == State::Dragging && owner_) owner_->cardTouchMovie(touch.location);
}

void CardScrollView::tryToLift(Point world) {
    // The step is measured from the previous move, not from the start of the touch: steps of 4
    // never lift the card, one of 5 can.
    if ((world - lastPoint_).length() < kLiftingStep) {
        lastPoint_ = world;
        return;
    }
    if (!hasSelection() || !owner_ || !owner_->cardTouchBegin((*cards_)[selected_], world)) return;

    playSound("Choose.wav");
    state_ = State::Dragging;
    // New touches are refused until the owner switches the strip on; the running drag goes on,
    // since touchMoved does not look at the switch.
    setCardScrollViewTouchEnable(false);
    if (Node* face = row_->face(selected_)) {
        face->setColour(colour::white);
        face->setVisible(false);
    }
}

void CardScrollView::touchEnded(const Touch& touch) {
    const State state = std::exchange(state_, State::Idle);
    if (state == State::Dragging) {
        if (owner_) owner_->cardTouchEnd(touch.location);
    } else if (state != State::Idle) {
        if (state == State::Pressed && owner_ && hasSelection()) owner_->cardTouchClickCard((*cards_)[selected_]);
        releaseSelected();
    }
}

}  // namespace game
