#include "Classes/battle/effects/SprAnimation.h"

#include "Classes/battle/effects/Reel.h"

namespace game::SprAnimation {

Action getCostAction() { return Reel{"Cost_Animation.plist", "cost_{}.png", 0.09f}.animate(); }
Action getVictoryAction() { return Reel{"victoryAti.plist", "s{:04}.png", 0.05f, 1}.animate(); }

}  // namespace game::SprAnimation
