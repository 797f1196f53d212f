// The extra conditions under which a tower floor counts as won.
#pragma once

#include "Classes/battle/rules/Battle.h"

namespace game::ModeConditionData {

/// Whether the finished battle meets the opponent record's condition; an unknown one is always met.
bool isPointsOver(const Battle& battle);

}  // namespace game::ModeConditionData
