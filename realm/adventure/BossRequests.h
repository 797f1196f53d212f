#pragma once

namespace realm {

class Rules;

/// The chat command "worldBoss": information, fights, damage reports and purchases.
void installWorldBoss(Rules& rules);

}  // namespace realm
