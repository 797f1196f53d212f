// A whole battle played automatically and at once, with nothing to show it: for checks of the rules and the content.
#pragma once

#include "Classes/battle/rules/FightingLogic.h"
#include "Classes/battle/rules/RoundMachine.h"

namespace game {

/// Deals the hero's and the enemy's cards, and plays until one side has lost.
inline void playOut(Battle& battle, BattlePresenter& presenter) {
    FightingLogic::InitData(battle);
    RoundMachine machine(battle, presenter);
    machine.startAutomatic();
    machine.start();
}

inline void playOut(Battle& battle) {
    BattlePresenter nobody;
    playOut(battle, nobody);
}

}  // namespace game
