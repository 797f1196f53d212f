// What the chat server last said about the world boss.
#pragma once

#include <string>
#include <vector>

#include "Classes/foundation/Engine.h"

namespace game {

/// One row of the damage ranking.
struct boss_atkTop {
    std::string username;
    int atk = 0;
};

/// An answer bears the number of its request; a purchase has no answer type of its own.
enum class BossRequest { Information = 1, Fight = 2, DamageReport = 3, Purchase = 4 };

/// `Other` is any further type, a boss that is not there, or an unreadable answer.
enum class BossAnswer { None, Information, Fight, Other };

/// The fields bear the names that they have on the wire. Each keeps its value until an answer overwrites it.
struct WorldBossState {
    void apply(const Json& answer);

    BossAnswer latest = BossAnswer::None;  ///< Since the last request.
    bool bossOpen = false;

    // From every answer while the boss is open.
    int bossHP = 0;
    std::string bossName;  ///< The boss card's catalogue id.
    int myTop = 0;         ///< The player's place in the ranking.
    int myAtkHarm = 0;     ///< The player's damage.

    // From the information.
    int bossTotalHp = 0;
    int datel = 0;  ///< Seconds until the player may fight again.
    std::string bossPicName;
    int bossEndTime = 0;  ///< Seconds until the boss leaves.
    int gemsa = 0;        ///< Not 0 once the gem inspiration is used.
    int golda = 0;        ///< Not 0 once the gold inspiration is used.

    // From the answer to a fight request.
    int bossAtk = 0;
    bool time_date = false;  ///< The player may fight.

    // From the answer to a damage report.
    bool rewardsArrived = false;  ///< Since the last request.
    int awrdsCard = 0;
    int awardsGold = 0;
    int boss_awardsGem = 0;
    int awardsFatigue = 0;
    int nowawardsGold = 0;
    int now_awardsGem = 0;
    int nowawrdsCard = 0;
    int nowawardsFatigue = 0;

    /// From the information and the answer to a damage report.
    std::vector<boss_atkTop> ranking;
};

}  // namespace game
