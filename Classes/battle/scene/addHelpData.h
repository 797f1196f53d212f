// Constructing one sets up the player's deck and the opponent for the scripted first battle.
#pragma once

namespace game {

class addHelpData {
public:
    addHelpData();
};

}  // namespace game
