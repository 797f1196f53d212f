#include "realm/Api.h"
#include "realm/Subsystems.h"

namespace realm {

void installCards([[maybe_unused]] Rules& rules) {
    // TODO: the cards endpoints.
}

}  // namespace realm
