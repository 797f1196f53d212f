/*
 * Turns the arena's requests and state replies into typed values. Requests travel as the numbers
 * of ArenaRequest, so those values are part of the exchange with the server and must not be
 * renumbered.
 */
#include "Classes/arena/season/ArenaState.h"

#include <algorithm>

#include "Classes/foundation/model/Hero.h"

namespace game {

// Level 19 gives 0 and level 35 gives 2, Warrior; the clamp lifts level 5 from -1 to 0 and holds
// levels from 50 up at King.
DifficultyType getDifficultTypeOfLevel(int level) {
    // One tier for each ten levels from 20 on.
    return static_cast<DifficultyType>(std::clamp(level / 10 - 1, 0, static_cast<int>(DifficultyType::King)));
}

void postArenaRequest(Ref* target, ArenaRequest request, ReplyHandler handler, const ReplyRules& rules) {
    post(target, endpoint::kArenaInfo, GenenalUpdate::getRequestData_GetArenaInfo(static_cast<int>(request)),
         std::move(handler), rules);
}

tagPlayerInfoStruct takeArenaState(const Reply& reply) {
    // Besides returning the state this changes the profile: ArenaPopMenu later reads its prices
    // from these tickets. The level comes from the profile too, not from the reply.
    hero().setArenaTicketsJson(reply["arenaTickets"]);
    return {.level = hero().level,
            .fightState = static_cast<FightState>(reply["fightState"].toInt()),
            .buffState = static_cast<BuffState>(reply["buffState"].toInt()),
            .payState = static_cast<PayState>(reply["payState"].toInt()),
            .tiredRemainTime = reply["tiredRemainTime"].toInt(),
            .allWinTimes = reply["allWinTimes"].toInt(),
            .rankScore = static_cast<float>(reply["rankScore"].toDouble()),
            .rankNum = reply["rankNum"].toInt(),
            .heroicHornNum = reply["heroicHornNum"].toInt(),
            .kingHornNum = reply["kingHornNum"].toInt(),
            .activityMedicinNum = reply["activityMedicinNum"].toInt(),
            .kingHornContinueTime = reply["kingHornContinueTime"].toInt(),
            .kingHornRemainTimes = reply["kingHornRemainTimes"].toInt(),
            .arenaRemainTime = reply["arenaRemainTime"].toInt()};
}

}  // namespace game
