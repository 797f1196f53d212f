#include "realm/Api.h"
#include "realm/Subsystems.h"

namespace realm {

void installBattle([[maybe_unused]] Rules& rules) {
    // TODO: the battle endpoints.
}

}  // namespace realm
