// Offering a card to friends, and borrowing a friend's. The borrower gets a copy; the lender keeps the card.
#include <algorithm>

#include "realm/social/Friends.h"

namespace realm {
namespace {

constexpr int kLend = 1;
constexpr int kBorrow = 2;
constexpr int kCardWithdrawn = 5;
constexpr int kTooFewPoints = 6;

// The borrowing screen's texts name these.
constexpr int kPointsNeeded = 300;
constexpr int kPointsPerLoan = 100;
constexpr Seconds kLoanTime = 12 * kHour;

/// The note that holds the borrowed card as the client reads it.
constexpr const char* kBorrowedCard = "loan.card";

/// With the seconds that are left in "time"; an empty object without a loan.
Reply borrowedCard(Player& player) {
    if (std::ranges::none_of(player.cards, &Card::replaced)) return {};
    const auto card = engine::Json::parse(player.note(kBorrowedCard));
    return card ? Reply(*card).set("time", player.loanEnd() - player.world.now()) : Reply();
}

Reply lend(Player& player, Card& card) {
    require(!card.kind->isExperience());
    for (Card& each : player.cards) each.lent = &each == &card;
    return ok();
}

Reply borrow(Player& player, Card& ownCard, Id wanted) {
    const auto isWanted = [wanted](const Reply& card) { return card.json()["id"].toInt64() == wanted; };
    // The same request again, after a lost reply, costs nothing.
    if (const Reply held = borrowedCard(player); ownCard.replaced && isWanted(held)) return ok(held);

    require(ownCard.inDeck());
    for (Friendship& friendship : Friendship::allOf(player)) {
        const Reply card = offeredCard(player.world.player(friendship.other));
        if (!card.json().has("id") || !isWanted(card)) continue;
        require(friendship.points >= kPointsNeeded, kTooFewPoints);
        friendship.points -= kPointsPerLoan;
        friendship.save(player);

        player.endLoan();
        ownCard.replaced = true;
        player.loanEnd() = player.world.now() + kLoanTime;
        player.note(kBorrowedCard) = card.json().dump();
        player.report(Event::CardBorrowed);
        return ok(borrowedCard(player));
    }
    refuse(kCardWithdrawn);
}

Reply operateCard(Request& request) {
    Player& player = request.player();
    Card& card = player.card(request.id("card_id"));
    if (request.integer("operate", kLend, kBorrow) == kLend) return lend(player, card);
    return borrow(player, card, request.id("rep_id"));
}

}  // namespace

Reply offeredCard(const Player& player) {
    const auto card = std::ranges::find_if(player.cards, &Card::lent);
    // Without equipment: the borrower's own is added.
    return card == player.cards.end() ? Reply() : wire::fighter(*card, card->trained());
}

void installLoans(Rules& rules) {
    rules.endpoint("cardOperate.php", operateCard);
    rules.addToProfile([](Player& player, Reply& profile) { profile.setIn("allcard", "bor", borrowedCard(player)); });
}

}  // namespace realm
