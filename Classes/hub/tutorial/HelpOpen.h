// Brings the tutorial's flags in line with the player's level.
#pragma once

namespace game {

class HelpOpen {
public:
    /// Marks the steps of the levels already passed as done.
    static void setHelpOff();
};

}  // namespace game
