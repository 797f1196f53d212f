// The player's state in the arena season, and the requests and answers of "arenaInfo.php".
#pragma once

#include "Classes/foundation/ui/Request.h"

namespace game {

enum class FightState { Idle = 0, Rested = 1, Tired = 2, InRun = 3 };
enum class BuffState { None = 0, HeroicHorn = 1, KingHorn = 2 };
/// How the next run may be paid for.
enum class PayState { Free = 0, GoldOrHalfGems = 1, GoldOrGems = 2, HalfGems = 3, Gems = 4 };

/// As the server reported it last. Times are in seconds.
struct tagPlayerInfoStruct {
    int level = 0;
    FightState fightState = FightState::Idle;
    BuffState buffState = BuffState::None;
    PayState payState = PayState::Free;
    int tiredRemainTime = 0;
    int allWinTimes = 0;  ///< In the current run.
    float rankScore = 0;
    int rankNum = 0;
    int heroicHornNum = 0;
    int kingHornNum = 0;
    int activityMedicinNum = 0;
    int kingHornContinueTime = 0;
    int kingHornRemainTimes = 0;  ///< Battles.
    int arenaRemainTime = 0;
};

/// Chooses the entry prices and the title on the arena screen.
enum class DifficultyType { Commoner, Fighter, Warrior, Hero, King };

DifficultyType getDifficultTypeOfLevel(int level);

enum class ArenaRequest {
    State = 1,
    UseHeroicHorn = 2,
    UseKingHorn = 3,
    UseMedicine = 4,
    BuyHeroicHorn = 5,
    BuyKingHorn = 6,
    BuyMedicine = 7,
    TirednessUp = 8,
    KingHornUp = 9,
    EnterFree = 10,
    EnterForGold = 11,
    EnterForGems = 12,
    FindEnemy = 13,
    Ranking = 14,
    SeasonRewards = 15,
};

enum class ArenaResult {
    Error = -2,
    NetworkFailure = -1,
    State = 3,
    NoHeroicHorn = 4,
    HeroicHornUsed = 5,
    NoKingHorn = 6,
    KingHornUsed = 7,
    NoMedicine = 8,
    MedicineUsed = 9,
    TooFewGems = 10,
    HeroicHornBought = 11,
    KingHornBought = 12,
    MedicineBought = 13,
    StillTired = 14,
    TirednessOver = 15,
    HornOver = 16,
    KingHornGoesOn = 17,
    EnteredFree = 18,
    EnteredForGold = 19,
    TooLittleGold = 20,
    EnteredForGems = 21,
    TooFewGemsToEnter = 22,
    EnemyFound = 23,
    Ranking = 24,
    SeasonRewards = 25,
    SeasonOver = 119,
    Closed = 578,
};

inline ArenaResult arenaResult(const Reply& reply) { return static_cast<ArenaResult>(reply.code()); }

/// The codes that other endpoints share mean nothing here.
void postArenaRequest(Ref* target, ArenaRequest request, ReplyHandler handler, const ReplyRules& rules = kOwnCodes);

/// Reads an ArenaResult::State reply, and stores its entry prices in the profile.
tagPlayerInfoStruct takeArenaState(const Reply& reply);

}  // namespace game
