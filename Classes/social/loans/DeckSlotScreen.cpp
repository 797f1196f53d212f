/*
 * Lets the player drag a card from a strip of the hero's deck into a target slot, or tap it to see
 * its details. The strip shows what cardsOnOffer leaves of the deck, and choose refreshes it after
 * each choice. Touches pass through drag_, whose release result decides what happens. addStrip and
 * addTargetSlot must both have run before a touch arrives, since strip_ and targetSlot_ are used
 * without a test.
 */
#include "Classes/social/loans/DeckSlotScreen.h"

#include "Classes/cards/detail/CardInfo.h"
#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/foundation/ui/TopBar.h"

namespace game {
namespace {

constexpr int kTouchPriority = 1;
constexpr int kFaceZ = 4;
constexpr int kDraggedZ = 10;
constexpr int kCardPopupZ = 10;
constexpr int kBoxZ = 20;
constexpr float kSlideSeconds = 0.05f;

float gap() { return 0.05f * unit().width; }

}  // namespace

DeckSlotScreen::DeckSlotScreen(float liftThreshold) : Screen(kBoxZ), drag_(*this, liftThreshold, kDraggedZ) {
    listenForTouches(kTouchPriority);
}

float DeckSlotScreen::step() { return CardRow::slotSize().width + gap(); }

// Building

CardRow& DeckSlotScreen::addStrip(float width, Point position) {
    strip_ = add(make<CardRow>(Size(width, CardRow::slotSize().height), gap()), 1).at(position);
    // Room is kept for the whole deck, although fewer cards may show, because a chosen card
    // returns when another takes its place.
    strip_->reserveSlots(static_cast<int>(hero().deck.size()));
    strip_->show(cardsOnOffer());
    drag_.watch(*strip_);
    return *strip_;
}

CardList DeckSlotScreen::cardsOnOffer() const {
    // Works on a copy, so leaving cards out here does not take them from the deck.
    CardList cards = hero().deck;
    std::erase_if(cards, [this](const Card* card) { return card == chosen() || isWithheld(*card); });
    return cards;
}

Sprite& DeckSlotScreen::addSlot(Point position, const Card* card) {
    Sprite& slot = *add(sprite("cards-pickBG.png"), 1).at(position);
    // Without a card the slot shows only its background.
    if (card) slot.add(getFrontSprite(*card), kFaceZ).centred();
    return slot;
}

Sprite& DeckSlotScreen::addTargetSlot(Point position, const Card* card) {
    targetSlot_ = &addSlot(position, card);
    return *targetSlot_;
}

Sprite& DeckSlotScreen::addTotalsBar() { return addTopBar(*this, 0, "CMbn-L_BG.png"); }

std::int64_t DeckSlotScreen::totalAttack() {
    std::int64_t total = 0;
    for (const Card* card : hero().deck) total += card->atk;
    return total;
}

std::int64_t DeckSlotScreen::totalLife() {
    std::int64_t total = 0;
    // The hero's bonus counts once for each card: three cards of 100 with a bonus of 20 give 360.
    for (const Card* card : hero().deck) total += card->hp + hero().maxLife;
    return total;
}

// Touches

bool DeckSlotScreen::touchBegan(const Touch& touch) {
    // Returning false leaves the touch unclaimed, also over the part of the strip that lies beyond
    // the right limit.
    if (touch.location.x >= rightLimit() || !strip_->contains(touch.location)) return false;
    drag_.press(touch.location);
    drag_.pickFrom(*strip_);
    return true;
}

void DeckSlotScreen::touchEnded(const Touch& touch) {
    const CardDrag::Release release = drag_.release(touch.location);
    // Fetched and held before the drag is ended, since it is still needed afterwards.
    const Ptr<Card> card = drag_.card();
    if (release == CardDrag::Release::Nothing) return drag_.CardMoveFinish();

    // A drop counts only above one and a half slot heights: with slots 100 high, 150 is too low
    // and 151 is enough. Taps are not held to this.
    const bool tooLow = touch.location.y <= 1.5f * CardRow::slotSize().height;
    if (touch.location.x >= rightLimit() || (release == CardDrag::Release::Drop && tooLow)) return drag_.CardMoveAct();
    drag_.CardMoveFinish();
    if (release == CardDrag::Release::Tap) return GoCardInfo(*card);
    choose(*card);
}

void DeckSlotScreen::choose(Card& card) {
    // Set before the strip is rearranged, so that the new list leaves this card out and offers the
    // previous one again.
    chosen_ = &card;
    strip_->rearrange(cardsOnOffer(), kSlideSeconds);
    // Clears the earlier face, so the slot never holds two.
    targetSlot_->removeAllChildren();
    targetSlot_->add(getFrontSprite(card), kFaceZ).centred();
}

void DeckSlotScreen::GoCardInfo(Card& card) { CardInfo::open(*this, card, kCardPopupZ); }

}  // namespace game
