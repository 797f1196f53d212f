// arenaInfo.php: the state of the season, the supplies, entering a run, and finding an opponent.
#include <algorithm>

#include "realm/arena/Endpoints.h"
#include "realm/arena/Gladiator.h"
#include "realm/arena/PendingFight.h"

namespace realm {
namespace {

// Codes that tell the client how to read a reply. Some accompany a success, while others, such as
// kNoMedicine or kTooFewGems, are handed to a check or a payment as the code for its refusal.
enum Answer {
    kState = 3,
    kNoHeroicHorn = 4,
    kHeroicHornUsed = 5,
    kNoKingHorn = 6,
    kKingHornUsed = 7,
    kNoMedicine = 8,
    kMedicineUsed = 9,
    kTooFewGems = 10,
    kHeroicHornBought = 11,
    kKingHornBought = 12,
    kMedicineBought = 13,
    kStillTired = 14,
    kTirednessOver = 15,
    kHornOver = 16,
    kKingHornGoesOn = 17,
    kEnteredFree = 18,
    kEnteredForGold = 19,
    kTooLittleGold = 20,
    kEnteredForGems = 21,
    kTooFewGemsToEnter = 22,
    kEnemyFound = 23,
    kRanking = 24,
    kSeasonRewards = 25,
    kSeasonOver = 119,
    kClosed = 578,
};

// Sent to the client as plain numbers, as is PayState below, so the order of the enumerators is
// part of the protocol.
enum FightState { kIdle, kRested, kTired, kInRun };
enum PayState { kFree, kGoldOrHalfGems, kGoldOrGems, kHalfGems, kGems };

constexpr int kLowestLevel = 10;
constexpr int kDailyGoldEntries = 2;
constexpr int kRankingLength = 100;

// The game's texts name these prices too.
constexpr int kHeroicHornGems = 10;
constexpr int kKingHornGems = 40;
constexpr int kMedicineGems = 5;

// From 2000 gold at tier 1 to 6000 at tier 5.
int goldEntryPrice(int tier) { return 1000 + 1000 * tier; }
// From 10 gems at tier 1 to 26 at tier 5, before the discount on the day's first gem entry.
int gemEntryPrice(int tier) { return 6 + 4 * tier; }

// These three return references to the day's counters, which lets the entry functions test and
// raise them in one expression.
std::int64_t& freeEntries(Gladiator& me) { return me.player.daily("arena.freeEntries"); }
std::int64_t& goldEntries(Gladiator& me) { return me.player.daily("arena.goldEntries"); }
std::int64_t& gemEntries(Gladiator& me) { return me.player.daily("arena.gemEntries"); }

// Tells the client which ways of paying remain today. The free entry goes first; after it gold is
// offered twice, with gems as the alternative throughout. After the free entry, two gold entries
// and one gem entry, the result is kGems.
PayState payState(Gladiator& me) {
    if (freeEntries(me) == 0) return kFree;
    // The half price lasts until the first gem entry of the day, however many gold entries there
    // were.
    const bool half = gemEntries(me) == 0;
    if (goldEntries(me) < kDailyGoldEntries) return half ? kGoldOrHalfGems : kGoldOrGems;
    return half ? kHalfGems : kGems;
}

FightState fightState(Gladiator& me) {
    // A run outranks tiredness, and both outrank the resting states.
    if (me.running) return kInRun;
    if (me.tiredFor() > 0) return kTired;
    // The two resting states differ in whether today's free entry has been used.
    return freeEntries(me) > 0 ? kRested : kIdle;
}

void requireOpenSeason(Gladiator& me) {
    // An unsettled season is reported ahead of the break, so the player gets that code even while
    // the arena is closed.
    require(!me.awaitsSettlement(), kSeasonOver);
    // A season opens with a break, counted from its start. What is left of it goes to the client
    // as "nextTime".
    const Seconds wait = season::kBreak - season::elapsed(me.player.world);
    if (wait > 0) refuse(kClosed, integers({{"nextTime", wait}}));
}

/// Each reply about supplies or an entry carries all of these; the client reads the ones that its code calls for.
Reply holdings(Gladiator& me) {
    return integers({{"gold", me.player.gold()},
                     {"gems", me.player.gems()},
                     {"payState", payState(me)},
                     {"heroicHornNum", me.heroicHorns},
                     {"kingHornNum", me.kingHorns},
                     {"activityMedicinNum", me.medicines},
                     {"tiredRemainTime", me.tiredFor()},
                     {"kingHornContinueTime", me.kingHornLasts()},
                     {"kingHornRemainTimes", me.kingHornBattles}});
}

Reply state(Gladiator& me) {
    requireOpenSeason(me);
    Reply tickets;
    // Lists the prices of all five tiers, not just the player's own. Under each tier, "1" is the
    // gold price and "2" the full gem price; the discount shows in "payState" instead.
    for (int tier = 1; tier <= 5; ++tier) {
        tickets.setIn(std::to_string(tier), "1", {{"amount", goldEntryPrice(tier)}});
        tickets.setIn(std::to_string(tier), "2", {{"amount", gemEntryPrice(tier)}});
    }
    // "arenaRemainTime" counts from the same start as the break, so the break is part of the
    // season's length.
    Reply reply = integers({{"fightState", fightState(me)},
                            {"buffState", static_cast<int>(me.horn())},
                            {"allWinTimes", me.wins},
                            {"rankScore", me.score()},
                            {"rankNum", me.rank()},
                            {"arenaRemainTime", season::kLength - season::elapsed(me.player.world)}});
    return answer(kState, reply.merge(holdings(me)).set("arenaTickets", tickets));
}

// Supplies

void takeOne(std::int64_t& stock, Answer whenEmpty) {
    // Checked before the decrement, so the stock cannot drop below zero. The reference makes the
    // change land in the Gladiator's own field.
    require(stock > 0, whenEmpty);
    --stock;
}

Reply sound(Gladiator& me, Horn horn, Answer code) {
    // One horn at a time: even a different kind is refused while one is in effect.
    require(me.horn() == Horn::None);
    me.sound(horn);
    return answer(code, holdings(me));
}

Reply recover(Gladiator& me, Answer code) {
    // Refuses a player who is not tired, so that no medicine is used for nothing.
    require(me.tiredFor() > 0, kTirednessOver);
    me.tiredUntil = 0;
    return answer(code, holdings(me));
}

// Runs

Reply enter(Gladiator& me, Answer code) {
    requireOpenSeason(me);
    // Shared by the three ways to enter: no second run beside a current one, and none while tired.
    require(!me.running && me.tiredFor() == 0);
    me.beginRun();
    return answer(code, holdings(me));
}

Reply enterFree(Gladiator& me) {
    // The postfix increment compares the old count: the first entry sees 0 and passes, the next
    // sees 1 and is refused.
    require(freeEntries(me)++ == 0);
    return enter(me, kEnteredFree);
}

Reply enterForGold(Gladiator& me) {
    // Counts 0 and 1 pass, so gold buys two entries a day.
    require(goldEntries(me)++ < kDailyGoldEntries);
    me.player.spend(Currency::Gold, goldEntryPrice(me.tier()), kTooLittleGold);
    return enter(me, kEnteredForGold);
}

Reply enterForGems(Gladiator& me) {
    const int price = gemEntryPrice(me.tier());
    // At tier 2 the full price is 14, so the day's first gem entry costs 7 and later ones 14. Gem
    // entries have no daily limit.
    me.player.spend(Currency::Gems, gemEntries(me)++ == 0 ? price / 2 : price, kTooFewGemsToEnter);
    return enter(me, kEnteredForGems);
}

/// A run begins below the player's level and climbs with every win.
Reply findEnemy(Gladiator& me) {
    constexpr int kCandidates = 4;
    requireOpenSeason(me);
    require(me.running);
    World& world = me.player.world;
    // Takes the four players nearest to a target level. At level 30 the target is 24 with no wins,
    // 30 after three and 34 after five. The id settles equal distances, so the same state gives
    // the same candidates.
    std::vector<Id> candidates = world.selectPlayers("WHERE id != ? ORDER BY ABS(level - ?), id LIMIT ?",
                                                     {me.player.id, me.player.level - 6 + 2 * me.wins, kCandidates});
    // Players without a deck cannot be fought. They are dropped after the query, so fewer than
    // four may remain for the draw.
    std::erase_if(candidates, [&](Id id) { return world.player(id).deck().empty(); });
    const Player& rival = world.player(world.pick(candidates));
    PendingFight(me.player, "arena").begin(rival.id);
    return answer(kEnemyFound, wire::opponent(rival));
}

Reply ranking(World& world) {
    auto standings = season::standings(world, season::current(world));
    // The check matters because resize would pad a shorter list with blank standings.
    if (standings.size() > kRankingLength) standings.resize(kRankingLength);
    const auto describe = [&world](const season::Standing& standing) {
        const Player& player = world.player(standing.player);
        return Reply{{"playerId", player.id},
                     {"playerName", player.nickname},
                     {"playerHeadPic", player.headPicture},
                     {"playerLevel", player.level},
                     {"playerRankScore", standing.score}};
    };
    return answer(kRanking, {{"playerInfoArray", Reply::list(standings, describe)}});
}

Reply arenaInfo(Request& request) {
    // Applies to all request types, including those that just read the ranking or the rewards.
    require(request.player().level >= kLowestLevel);
    Gladiator me(request.player());
    const auto pay = [&me](int gems) { me.player.spend(Currency::Gems, gems, kTooFewGems); };
    // Types 2 to 4 use up a stored supply and 5 to 7 buy the same effect with gems. Types 8 and 9
    // let the client ask whether tiredness or a horn has run out, and 10 to 12 enter a run. The
    // state, the entries and the search for an enemy call requireOpenSeason; the ranking and the
    // season's rewards do not, so they can be asked for during the break.
    switch (request.integer("requestType")) {
        case 1: return state(me);
        case 2: takeOne(me.heroicHorns, kNoHeroicHorn); return sound(me, Horn::Heroic, kHeroicHornUsed);
        case 3: takeOne(me.kingHorns, kNoKingHorn); return sound(me, Horn::King, kKingHornUsed);
        case 4: takeOne(me.medicines, kNoMedicine); return recover(me, kMedicineUsed);
        case 5: pay(kHeroicHornGems); return sound(me, Horn::Heroic, kHeroicHornBought);
        case 6: pay(kKingHornGems); return sound(me, Horn::King, kKingHornBought);
        case 7: pay(kMedicineGems); return recover(me, kMedicineBought);
        case 8: return answer(me.tiredFor() > 0 ? kStillTired : kTirednessOver, holdings(me));
        // Any horn other than the king's is answered with kHornOver, so this asks about the king's
        // horn alone.
        case 9: return answer(me.horn() == Horn::King ? kKingHornGoesOn : kHornOver, holdings(me));
        case 10: return enterFree(me);
        case 11: return enterForGold(me);
        case 12: return enterForGems(me);
        case 13: return findEnemy(me);
        case 14: return ranking(request.world);
        case 15: return answer(kSeasonRewards, {{"awardArray", request.world.catalogue.table("arena-season")}});
        default: refuse();
    }
}

}  // namespace

void installArenaInfo(Rules& rules) {
    season::createTables(rules);
    useArenaCodes(rules.endpoint("arenaInfo.php", arenaInfo));
}

}  // namespace realm
