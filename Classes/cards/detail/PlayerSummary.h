// The panel with the totals of the player, or of the opponent, in a battle.
#pragma once

#include "Classes/cards/detail/CardInfo.h"

namespace game {

Ptr<Sprite> playerSummary(SummarySide side);

}  // namespace game
