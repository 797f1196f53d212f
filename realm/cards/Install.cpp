/*
 * Registers the endpoints of the card subjects by passing the same rules to each subject's
 * installer in turn.
 */
#include "realm/Api.h"
#include "realm/Subsystems.h"
#include "realm/cards/Collection.h"
#include "realm/cards/Equipment.h"
#include "realm/cards/Rebirth.h"
#include "realm/cards/Training.h"

namespace realm {

void installCards(Rules& rules) {
    installCollection(rules);
    installRebirth(rules);
    installTraining(rules);
    installEquipment(rules);
}

}  // namespace realm
