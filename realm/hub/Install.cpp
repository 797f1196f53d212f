/*
 * Sets up the hub, whose endpoints all come from installPlayerCards.
 */
#include "realm/Api.h"
#include "realm/Subsystems.h"
#include "realm/hub/PlayerCards.h"

namespace realm {

void installHub(Rules& rules) { installPlayerCards(rules); }

}  // namespace realm
