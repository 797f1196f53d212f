// What a battle is fought for.
#pragma once

namespace game {

enum class BattleMode {
    None = 0,
    Stage = 1,  ///< Also the scripted first battle.
    Ladder = 2,
    Tower = 3,
    WorldBoss = 4,
    Arena = 5,
    TowerSweep = 6,  ///< The sweeps show only their result.
    StageSweep = 7,
};

}  // namespace game
