// What the card draws and the mall share: prices, refusals, and the members of their replies.
#pragma once

#include "realm/core/Reply.h"
#include "realm/model/Player.h"

namespace realm::shop {

constexpr int kWithdrawn = 8;

struct Price {
    Currency currency;
    int amount;

    /// "isgold": 0 gold, 1 gems, 2 tickets.
    int currencyCode() const { return currency == Currency::Gold ? 0 : currency == Currency::Gems ? 1 : 2; }
    /// The refusals 5, 6 and 7 follow the same order.
    int codeWhenShort() const { return 5 + currencyCode(); }
    Reply describe() const { return {{"isgold", currencyCode()}, {"price", amount}}; }
};

/// The balances after a purchase, and the cards that it brought.
inline Reply purchaseReply(const Player& player, const std::vector<Card>& cards) {
    const auto describe = [](const Card& card) { return Reply{{"id", card.id}, {"list_id", card.kind->id}}; };
    return ok({{"gold", player.gold()},
               {"gems", player.gems()},
               {"ticket", player.balance(Currency::Tickets)},
               {"card", Reply::list(cards, describe)}});
}

}  // namespace realm::shop
