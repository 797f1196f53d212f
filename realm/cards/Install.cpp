#include "realm/Api.h"
#include "realm/Subsystems.h"
#include "realm/cards/Collection.h"

namespace realm {

void installCards(Rules& rules) { installCollection(rules); }

}  // namespace realm
