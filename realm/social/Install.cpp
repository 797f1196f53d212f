#include "realm/Api.h"
#include "realm/Subsystems.h"

namespace realm {

void installSocial([[maybe_unused]] Rules& rules) {
    // TODO: the social endpoints.
}

}  // namespace realm
