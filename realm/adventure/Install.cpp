#include "realm/Api.h"
#include "realm/Subsystems.h"

namespace realm {

void installAdventure([[maybe_unused]] Rules& rules) {
    // TODO: the adventure endpoints.
}

}  // namespace realm
