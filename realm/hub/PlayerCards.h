// What any player may see of another: the information card, the deck and the worn equipment.
#pragma once

namespace realm {

class Rules;

void installPlayerCards(Rules& rules);

}  // namespace realm
