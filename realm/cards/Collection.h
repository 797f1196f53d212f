// Upgrading cards, selling them, and choosing the deck.
#pragma once

namespace realm {

class Rules;

void installCollection(Rules& rules);

}  // namespace realm
