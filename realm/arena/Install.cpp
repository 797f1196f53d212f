#include "realm/Api.h"
#include "realm/Subsystems.h"

namespace realm {

void installArena([[maybe_unused]] Rules& rules) {
    // TODO: the arena endpoints.
}

}  // namespace realm
