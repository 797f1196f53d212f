/*
 * Defines the cost and victory animations as two frame runs. The getters build a new action per
 * call, while `loadSheets` decodes their sheets and builds none.
 */
#include "Classes/battle/effects/SprAnimation.h"

#include "Classes/battle/effects/Reel.h"

namespace game::SprAnimation {

namespace {

constexpr Reel kCost{"Cost_Animation.plist", "cost_{}.png", 0.09f};
constexpr Reel kVictory{"victoryAti.plist", "s{:04}.png", 0.05f, 1};

}  // namespace

Action getCostAction() { return kCost.animate(); }
Action getVictoryAction() { return kVictory.animate(); }

void loadSheets() {
    for (const Reel& reel : {kCost, kVictory}) loadSheet(reel.sheet);
}

}  // namespace game::SprAnimation
