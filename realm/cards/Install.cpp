#include "realm/Api.h"
#include "realm/Subsystems.h"
#include "realm/cards/Collection.h"
#include "realm/cards/Equipment.h"

namespace realm {

void installCards(Rules& rules) {
    installCollection(rules);
    installEquipment(rules);
}

}  // namespace realm
