// Rebirth: a card at its top level absorbs a twin and starts again.
#pragma once

namespace realm {

class Rules;

void installRebirth(Rules& rules);

}  // namespace realm
