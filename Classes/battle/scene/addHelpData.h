// Constructing one sets up the player's deck and the opponent for the scripted first battle.
#pragma once

#include "Classes/foundation/Engine.h"

namespace game {

class addHelpData {
public:
    addHelpData() {}  // TODO
};

}  // namespace game
