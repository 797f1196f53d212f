// The endpoints behind the shop's tabs and the gold exchange.
#pragma once

namespace realm {

class Rules;

/// Gems for receipts of the test store, and the monthly card.
void installRecharge(Rules& rules);
void installDraws(Rules& rules);
void installMall(Rules& rules);
void installGoldExchange(Rules& rules);

}  // namespace realm
