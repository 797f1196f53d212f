// Brings the tutorial's flags in line with the player's level.
#pragma once

#include "Classes/foundation/Engine.h"

namespace game {

class HelpOpen {
public:
    /// Marks the steps of the levels already passed as done.
    static void setHelpOff() {}  // TODO
};

}  // namespace game
