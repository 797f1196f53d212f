// Two frame animations of the board. Each loads its sheet and is for an empty sprite to run.
#pragma once

#include "Classes/foundation/Engine.h"
#include "engine/scene/Action.h"

namespace game::SprAnimation {

Action getCostAction();
Action getVictoryAction();

}  // namespace game::SprAnimation
