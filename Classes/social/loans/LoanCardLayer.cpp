/*
 * Offers the deck as a strip below a slot, and makes the card dropped into the slot the player's
 * lent card on leaving. The lent card is the one whose `bor` flag is set: showLoanCard() finds it
 * to fill the slot at the start, and setCardBorrowStatus() moves the flag once the server has
 * agreed. Touches pass through this class before the base class sees them, so that a tap on the
 * slot can open the chosen card.
 */
#include "Classes/social/loans/LoanCardLayer.h"

#include "Classes/foundation/ui/TopBar.h"

namespace game {
namespace {

constexpr int kLend = 1;
constexpr int kCardsInSight = 5;

/// The lent card may itself be set aside for a borrowed one.
Card* showLoanCard() {
    // The first marked card wins. Without one the result is null, and the slot starts empty.
    for (const CardList* cards : {&hero().deck, &hero().bag, &hero().borrowed}) {
        for (Card* card : *cards) {
            if (card->bor) return card;
        }
    }
    return nullptr;
}

}  // namespace

void LoanCardLayer::init(LoanCardLayerDeletage* owner) {
    owner_ = weakOwner(owner);
    const Point centre = visible().centre();
    addTargetSlot(centre + Point(0, pictureSize("cards-pickBG.png").height / 2), showLoanCard());
    add(sprite("boss-msgBG.png"), 1).anchor(0.5f, 1).at(centre)->add(boldLabel(text("Msg_jckp"), 11)).centred();
    // The strip is five steps wide, so four cards lie still in it, while five or more bounce at
    // the ends.
    addStrip(kCardsInSight * step(),
             {centre.x - 3 * CardRow::slotSize().width, visible().bottom() + 0.4 * unit().height})
        .setBounces(std::ssize(hero().deck) >= kCardsInSight);
    initCardTotalInfo();
}

/// The usual totals, but at half the bar's height, and with the cost in columns of its own.
void LoanCardLayer::initCardTotalInfo() {
    Sprite& bar = addTotalsBar();
    showDeckTotals(bar, totalAttack(), totalLife());
    // The indices below rest on the order in which showDeckTotals() adds its labels to the empty
    // bar.
    const auto& labels = bar.children();
    for (Node* each : labels) each->setY(bar.height() / 2);
    Node& title = *labels[0];
    Node& cost = *labels[1];
    Node& limit = *labels[2];
    // Taking off half the width puts a label's middle, not its left edge, on the column. The limit
    // follows where the cost ends, so the cost has to be placed first.
    title.setX(0.1f * bar.width() - title.width() / 2);
    cost.setX(0.22f * bar.width() - cost.width() / 2);
    limit.setX(cost.x() + cost.width());
}

bool LoanCardLayer::isWithheld(const Card& card) const {
    // While nothing is borrowed, even the lent card stays on offer. The test for emptiness also
    // guards front(), which an empty list does not allow.
    return !hero().borrowed.empty() && (card.bor || card.id == hero().borrowed.front()->id);
}

float LoanCardLayer::rightLimit() const { return visible().right() - 1.2f * pictureSize("MBN-back-14.png").width; }

bool LoanCardLayer::touchBegan(const Touch& touch) {
    if (touch.location.x >= rightLimit()) {
        log("touch");
        return false;
    }
    // The base class's answer is dropped on purpose: a touch outside the strip must be kept too,
    // or touchEnded() would not hear of a tap on the slot.
    DeckSlotScreen::touchBegan(touch);
    return true;
}

void LoanCardLayer::touchEnded(const Touch& touch) {
    // Where the touch began decides. A card dragged from the strip and released over the slot is a
    // drop, not a tap.
    if (strip().contains(touch.start)) return DeckSlotScreen::touchEnded(touch);
    if (chosen() && targetSlot().contains(touch.location)) GoCardInfo(*chosen());
}

void LoanCardLayer::SaveTheServer() {
    if (!chosen()) return close();
    // A refusal closes the screen as well, but leaves the flag on the earlier card.
    const auto saved = [this](const Reply& reply) {
        if (reply.succeeded()) setCardBorrowStatus();
        close();
    };
    post(endpoint::kCardOperate, GenenalUpdate::getRequestData_BorrowCard(kLend, chosen()->id, ""), saved, kOwnCodes);
}

void LoanCardLayer::setCardBorrowStatus() {
    // The old flag is cleared before the new one is set. The other way round, showLoanCard() could
    // find the new card first and unmark it. Choosing the same card again works too.
    if (Card* earlier = showLoanCard()) earlier->bor = false;
    chosen()->bor = true;
}

void LoanCardLayer::close() {
    if (owner_) owner_->RemoveLoanCardLayer();
}

}  // namespace game
