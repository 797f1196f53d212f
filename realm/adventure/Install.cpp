#include "realm/Api.h"
#include "realm/Subsystems.h"
#include "realm/adventure/Campaign.h"

namespace realm {

void installAdventure(Rules& rules) { installCampaign(rules); }

}  // namespace realm
