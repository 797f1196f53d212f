// Whether the player holds what a tutorial step asks him to use.
#pragma once

#include "Classes/hub/HubCodes.h"

namespace game {

/// False when the step could hold the player on its screen for good.
bool canBeFollowed(TutorialStep step);

}  // namespace game
