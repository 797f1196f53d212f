/*
 * Carries a copy of a strip card under the finger, then settles it in a slot or sends it back. In
 * both cases dragged_ ends up empty and the strip is switched on again, which the strip does not
 * do by itself after a drag.
 */
#include "Classes/cards/strip/CardStripScreen.h"

#include "Classes/cards/detail/CardInfo.h"
#include "Classes/foundation/ui/CardSprites.h"

namespace game {

void CardStripScreen::ShownCard::clear() {
    dismiss(face);
    card = nullptr;
}

Ptr<CardScrollView> CardStripScreen::makeStrip(Size size, CardList* cards) {
    auto strip = CardScrollView::create(size, cards);
    strip->setCardDelegate(this);
    strip_ = strip;
    return strip;
}

bool CardStripScreen::cardTouchBegin(Card* card, Point world) {
    dragged_.card = card;
    dragged_.face = add(getFrontSprite(*card, CostBadge::Hidden), faceZ_).at(toLocal(world));
    return true;
}

void CardStripScreen::cardTouchMovie(Point world) { dragged_.face->setPosition(toLocal(world)); }

void CardStripScreen::cardTouchClickCard(Card* card) {
    director().resume();
    CardInfo::open(*this, *card);
}

void CardStripScreen::placeDraggedCard(ShownCard& slot, Point centre) {
    slot.clear();
    // The exchange empties dragged_ without dismissing the face, which now belongs to the slot.
    slot = std::exchange(dragged_, {});
    slot.face->setPosition(centre);
    CardFrontSprite::showCost(*slot.face);
    strip_->setCardScrollViewTouchEnable(true);
}

void CardStripScreen::cardMoveBackScrollView() {
    // The strip stays off during the 0.1 second flight; cardMoveBackFunc then swaps the copy for
    // the hidden card.
    dragged_.face->run(act::sequence(act::moveTo(0.1f, toLocal(strip_->getHidedCardPosition())),
                                     act::call([this] { cardMoveBackFunc(); })));
}

void CardStripScreen::cardMoveBackFunc() {
    dragged_.clear();
    strip_->displayHidedCard();
    strip_->setCardScrollViewTouchEnable(true);
}

}  // namespace game
