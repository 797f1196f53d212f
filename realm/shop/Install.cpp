#include "realm/Api.h"
#include "realm/Subsystems.h"

namespace realm {

void installShop([[maybe_unused]] Rules& rules) {
    // TODO: the shop endpoints.
}

}  // namespace realm
