/*
 * Edits the deck by dragging cards between two rows, the fight row for the profile's deck and the
 * free row for its bag or a filtered list. A touch notes the zone where it began, and its release
 * compares that with the zone of the drop to add, swap or remove a card. Each edit changes the
 * profile at once and then calls showChange, which redraws from it. savedOrder_ holds the last
 * order taken as saved, and comparing it with the deck decides whether leaving needs a request.
 * initEditMyCardWithDelegate has to run before anything else, since it builds the rows.
 */
#include "Classes/cards/deck/EditMyCard.h"

#include <algorithm>

#include "Classes/cards/detail/CardInfo.h"
#include "Classes/foundation/model/CardGeneralMethod.h"
#include "Classes/foundation/ui/TopBar.h"
#include "Classes/hub/tutorial/HelpLayer.h"
#include "Classes/hub/tutorial/TutorialDue.h"

namespace game {
namespace {

using CardGeneralMethod::deleteCardFromCards;
using CardGeneralMethod::indexOfCard;

/// The player's level at which each slot of the deck opens.
constexpr int kSlotLevels[] = {1, 1, 1, 3, 5, 10, 20, 25, 30, 35};
constexpr int kSlotCount = std::size(kSlotLevels);
constexpr int kSlotsInSight = 5;

// Heights on the panel.
constexpr float kFreeZoneTop = 222;
constexpr float kFightZoneBottom = 276;
constexpr float kFightZoneTop = 498;

constexpr float kLiftingStep = 17;
constexpr float kSlideSeconds = 0.1f;
constexpr int kOverRowsZ = 10;
constexpr int kTutorialZ = 20;

// The sequence matters as well as the members, so the same cards in other places count as an
// unsaved change.
std::vector<std::string> deckOrder() {
    std::vector<std::string> ids;
    for (const Card* card : hero().deck) ids.push_back(card->id);
    return ids;
}

int deckSize() { return static_cast<int>(hero().deck.size()); }

float rowGap() { return 0.05f * unit().width; }

}  // namespace

// Building

EditMyCard::EditMyCard() : drag_(*this, kLiftingStep, kOverRowsZ) { listenForTouches(1); }

void EditMyCard::initEditMyCardWithDelegate(EditMyCardDelegate* owner) {
    owner_ = weakOwner(owner);
    savedOrder_ = deckOrder();
    // Reorders the profile's own bag, highest star first. Cards of equal star keep their order:
    // stars 3, 5, 3 become 5, 3, 3 with the two 3s as they were.
    std::ranges::stable_sort(hero().bag, std::greater(), [](const Card* card) { return card->star; });

    add(sprite("PUB-Bg3.png")).at(visible().centre());
    panel_ = add(sprite("cardsBG.png"));
    panel_->setPosition(visible().centre() - Point(0.1f * panel_->width(), 0.4f * unit().height));
    initMyFightCard();
    initMyFreeCard();
    totals_ = &addTopBar(*this, 0, "CMbn-L_BG.png");
    initMyCardInfo();
    startTutorial();
}

void EditMyCard::initMyFightCard() {
    const Size view{0.953f * panel_->width(), 0.43f * panel_->height()};
    fightRow_ = panel_->add(make<CardRow>(view, rowGap()), 1).atFraction(0.024f, 0.51f);
    drag_.watch(*fightRow_);
    fightRow_->reserveSlots(kSlotCount);
    // Lies behind the cards, at z -1, and moves with them because it belongs to the row's
    // container.
    vacantSlots_ = fightRow_->container()->add(make<Node>(), -1);
    fightRow_->show(hero().deck);
    showVacantSlots();

    // Brings the empty slots of a large deck into sight.
    const int limit = std::min(hero().deckLimit, kSlotCount);
    // With 6 cards and a limit of 8, the row moves by (5 - 8) = -3 slot widths. A deck below 5
    // cards has an empty slot in sight already, and a full one has none to show.
    if (deckSize() >= kSlotsInSight && deckSize() < limit) {
        fightRow_->slideTo({(kSlotsInSight - limit) * CardRow::slotSize().width, 0});
    }
}

void EditMyCard::showVacantSlots() {
    vacantSlots_->removeAllChildren();
    for (int slot = deckSize(); slot < kSlotCount; ++slot) {
        // The profile's limit decides whether a slot is open, and kSlotLevels gives just the
        // caption. With 4 cards and a limit of 5, slot 4 is open and slots 5 to 9 are locked, slot
        // 5 reading LEVEL 10.
        const bool open = slot < hero().deckLimit;
        Sprite& picture =
            *vacantSlots_->add(sprite(open ? "cardsBG-on.png" : "cardsBG-off.png")).at(fightRow_->slotCentre(slot));
        if (!open)
            picture.add(boldLabel(format("LEVEL {}", kSlotLevels[slot]), 20, colour::black)).atFraction(0.5f, 0.3f);
    }
}

void EditMyCard::initMyFreeCard() {
    freeRow_ = panel_->add(make<CardRow>(Size(panel_->width(), CardRow::slotSize().height), rowGap()), 1);
    drag_.watch(*freeRow_);
    freeRow_->show(shownFreeCards());
}

CardList EditMyCard::shownFreeCards() const {
    CardList cards = filter_ ? filter_->cards : hero().bag;
    // Works on a copy, so the bag and the filter keep the cards that are left out here.
    std::erase_if(cards, [](const Card* card) { return card->re; });
    return cards;
}

void EditMyCard::showSelectedFreeCard(const CardList& cards, const std::vector<int>& stars) {
    filter_ = {cards, stars};
    showFreeCard();
}

void EditMyCard::showFreeCard() {
    drag_.CardMoveFinish();
    freeRow_->rearrange(shownFreeCards(), 0);
    freeRow_->slideTo({}, 0.2f);
}

void EditMyCard::initMyCardInfo() {
    std::int64_t attack = 0;
    std::int64_t life = 0;
    for (const Card* card : hero().deck) {
        attack += card->atk;
        life += card->hp;
    }
    showDeckTotals(*totals_, attack, life);
}

// Has to follow each edit of the deck or the bag, since the rows, the empty slots and the totals
// do not follow the profile by themselves. The free row may have become shorter, so its scroll
// position is brought back within its content.
void EditMyCard::showChange() {
    drag_.CardMoveFinish();
    fightRow_->rearrange(hero().deck, kSlideSeconds);
    freeRow_->rearrange(shownFreeCards(), kSlideSeconds);
    freeRow_->stayWithinContent();
    showVacantSlots();
    initMyCardInfo();
}

// Touches

EditMyCard::Zone EditMyCard::zoneAt(Point world) const {
    if (!panel_->contains(world)) return Zone::None;
    const float y = panel_->toLocal(world).y;
    // On the panel, a y of 222 is still Free, 250 lies between the rows and is None, and 276 to
    // 498 is Fight.
    if (y <= kFreeZoneTop) return Zone::Free;
    return y >= kFightZoneBottom && y <= kFightZoneTop ? Zone::Fight : Zone::None;
}

bool EditMyCard::touchBegan(const Touch& touch) {
    if (!isLeftOfBar(touch.location)) return false;
    // While a card is still flying back, the touch gets no source zone and so picks up nothing.
    source_ = drag_.isFlyingBack() ? Zone::None : zoneAt(touch.location);
    drag_.press(touch.location);
    if (source_ != Zone::None) drag_.pickFrom(source_ == Zone::Free ? *freeRow_ : *fightRow_);
    return true;
}

void EditMyCard::touchEnded(const Touch& touch) {
    const CardDrag::Release release = drag_.release(touch.location);
    if (release == CardDrag::Release::Nothing) return;
    if (!isLeftOfBar(touch.location)) return drag_.CardMoveAct();

    const Ptr<Card> card = drag_.card();
    if (release == CardDrag::Release::Tap) {
        CardInfo::open(*this, *card, kOverRowsZ);
        return drag_.CardMoveFinish();
    }

    const Zone zone = zoneAt(touch.location);
    // A card from the free row is appended while the deck has room and swapped with the card under
    // it when the deck is exactly full. A drop within the same row changes nothing, so dragging
    // does not reorder the deck.
    const bool upwards = source_ == Zone::Free && zone == Zone::Fight;
    if (upwards && deckSize() < hero().deckLimit) {
        addToDeck(*card);
    } else if (upwards && deckSize() == hero().deckLimit) {
        swapIntoDeck(*card, touch.location);
    } else if (source_ == Zone::Fight && zone == Zone::Free) {
        takeOutOfDeck(*card);
    }
    // A drop that was accepted has left nothing to fly back.
    drag_.CardMoveAct();
}

// Editing. The dragged card is looked up by its id, since a loan that ends meanwhile puts another card under that id.

bool EditMyCard::affords(int extraCost) {
    // Reaching the limit exactly is allowed. With a limit of 50 and a deck of 46, swapping a cost
    // of 5 for one of 8 adds 3 and passes, while adding a card of 5 makes 51 and is refused with a
    // notice.
    if (hero().deckCost() + extraCost <= hero().costLimit) return true;
    GeneralMethod::showNotice(text("Msg_costbz"));
    return false;
}

void EditMyCard::addToDeck(const Card& dragged) {
    const int index = indexOfCard(hero().bag, dragged.id);
    if (index < 0 || !affords(hero().bag[index]->getCost(true))) return;

    // The deck takes the card before the bag lets go of it, because the index is good only until
    // the deletion.
    hero().deck.push_back(hero().bag[index]);
    deleteCardFromCards(hero().bag, dragged);
    if (filter_) deleteCardFromCards(filter_->cards, dragged);
    showChange();
    advanceTutorial();
}

void EditMyCard::swapIntoDeck(const Card& dragged, Point world) {
    const int slot = fightRow_->indexAt(world);
    const int index = indexOfCard(hero().bag, dragged.id);
    if (slot == CardRow::kNone || index < 0) return;
    Ptr<Card>& fighter = hero().deck[slot];
    Ptr<Card>& spare = hero().bag[index];
    if (!affords(spare->getCost(true) - fighter->getCost(true))) return;

    // Must run before the swap, while fighter still names the card that leaves the deck. That card
    // takes the dragged one's place in the filtered list, whatever its star.
    if (const int shown = filter_ ? indexOfCard(filter_->cards, dragged.id) : -1; shown >= 0) {
        filter_->cards[shown] = fighter;
    }
    std::swap(fighter, spare);
    showChange();
}

void EditMyCard::takeOutOfDeck(const Card& dragged) {
    const int slot = indexOfCard(hero().deck, dragged.id);
    if (slot < 0) return;

    // A Ptr of its own, since the deletion removes the deck's entry before the bag receives the
    // card.
    const Ptr<Card> card = hero().deck[slot];
    deleteCardFromCards(hero().deck, *card);
    hero().bag.push_back(card);
    // The filtered list takes the card only if its star is among those filtered for. Otherwise it
    // goes to the bag unseen until the filter shows it.
    if (filter_ && std::ranges::count(filter_->stars, card->star) > 0) filter_->cards.push_back(card);
    showChange();
}

// The tutorial

void EditMyCard::startTutorial() {
    if (tutorial::isDue(tutorial::kDeckAtLevel1, 1)) {
        const auto overlay = HelpLayer::create();
        overlay->helpCardEit();
        tutorial_ = add(overlay, kTutorialZ);
    } else if (tutorial::isDue(tutorial::kDeckAtLevel3, 3) && tutorial::done(tutorial::kDeckAtLevel1)) {
        tutorial_ = add(HelpLayer::create(), kTutorialZ);
    } else if (tutorial::isDue(tutorial::kDeckAtLevel10, 10)) {
        tutorial::mark(tutorial::kDeckAtLevel10);
    }
}

// Runs after a card was added, but not after a swap. At the steps of levels 1 and 3 the overlay is
// emptied before the owner hears of it; at level 5 the owner is told without that. In other cases
// nothing happens.
void EditMyCard::advanceTutorial() {
    if (tutorial_ && (tutorial::isDue(tutorial::kDeckAtLevel1, 1) || tutorial::isDue(tutorial::kDeckAtLevel3, 3))) {
        tutorial_->removeAllChildren();
    } else if (!tutorial::isDue(tutorial::kDeckAtLevel5, 5)) {
        return;
    }
    if (owner_) owner_->CardEide_addHelp(hero().level);
}

// Leaving

bool EditMyCard::hasUnsavedOrder() const { return panel_ && hero().isLoggedIn() && deckOrder() != savedOrder_; }

// With a changed deck the owner is told only once the server has accepted it, in
// UpdateCardQueueComplete. Otherwise the owner is told at once.
void EditMyCard::saveCardOrder() {
    if (hasUnsavedOrder()) {
        return post(endpoint::kUpdateCardsOrder, GenenalUpdate::getRequestData_UpdateCardQueen(deckOrder()),
                    &EditMyCard::UpdateCardQueueComplete);
    }
    stopListening();
    if (owner_) owner_->removeEditMyCardLayer();
}

void EditMyCard::UpdateCardQueueComplete(const Reply& reply) {
    // After a refusal the player goes on editing, also in an editor that its owner had set aside.
    if (!reply.succeeded()) return listenForTouches(1);
    // Set before the owner is told, so that onCleanup finds no change and sends no second request
    // when the editor is removed.
    savedOrder_ = deckOrder();
    if (owner_) owner_->removeEditMyCardLayer();
}

void EditMyCard::onCleanup() {
    if (!hasUnsavedOrder()) return;
    // Noted before the request, so that another cleanup would not send the same order again. The
    // reply is ignored and no waiting view is shown, as the editor is already going.
    savedOrder_ = deckOrder();
    post(endpoint::kUpdateCardsOrder, GenenalUpdate::getRequestData_UpdateCardQueen(savedOrder_), [](const Reply&) {},
         {.waitingView = false});
}

}  // namespace game
