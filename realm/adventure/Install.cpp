/*
 * Registers the campaign, the tower and the world boss through a single call.
 */
#include "realm/Api.h"
#include "realm/Subsystems.h"
#include "realm/adventure/BossRequests.h"
#include "realm/adventure/Campaign.h"
#include "realm/adventure/Tower.h"

namespace realm {

void installAdventure(Rules& rules) {
    installCampaign(rules);
    installTower(rules);
    installWorldBoss(rules);
}

}  // namespace realm
