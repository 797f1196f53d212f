/*
 * Gathers the arena's installers into one call on the same Rules.
 */
#include "realm/Api.h"
#include "realm/Subsystems.h"
#include "realm/arena/Endpoints.h"

namespace realm {

void installArena(Rules& rules) {
    installLadder(rules);
    installArenaInfo(rules);
    installArenaOver(rules);
}

}  // namespace realm
