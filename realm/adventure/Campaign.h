#pragma once

namespace realm {

class Rules;

/// Fighting, winning and sweeping the campaign's stages.
void installCampaign(Rules& rules);

}  // namespace realm
