// Whether a lesson that belongs to one level of the player is under way.
#pragma once

#include "Classes/foundation/model/Hero.h"
#include "Classes/hub/HubCodes.h"

namespace game::tutorial {

inline bool isDue(std::string_view flag, int level) { return hero().level == level && !done(flag); }

inline bool isFirstDrawDue() { return isDue(kCardDraw, 5); }

}  // namespace game::tutorial
