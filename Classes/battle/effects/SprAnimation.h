// Two frame animations of the board. Each loads its sheet and is for an empty sprite to run.
#pragma once

#include "Classes/foundation/Engine.h"
#include "engine/scene/Action.h"

namespace game::SprAnimation {

Action getCostAction();
Action getVictoryAction();
/// Loads the sheets of both ahead; the victory's is far too large to decode within a frame.
void loadSheets();

}  // namespace game::SprAnimation
