#include "realm/Api.h"
#include "realm/Subsystems.h"

namespace realm {

void installHub([[maybe_unused]] Rules& rules) {
    // TODO: the hub endpoints.
}

}  // namespace realm
