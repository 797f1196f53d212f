// arenaOver_.php: the end of a fight, of a run, and of a season.
#include <algorithm>

#include "realm/arena/Endpoints.h"
#include "realm/arena/Gladiator.h"
#include "realm/arena/PendingFight.h"

namespace realm {
namespace {

// "requestType" is checked against the span from kWon to kSettle, so these values must stay
// contiguous, with kWon lowest and kSettle highest.
enum Report { kWon = 1, kLost = 2, kSettle = 3 };
enum Answer { kRunGoesOn = 3, kRunOver = 4, kRunOverWithoutWins = 5, kSettled = 6 };
// These numbers go to the client as "awardType", and the same values form the pool from which
// payOutRun draws its chests.
enum AwardType { kGold = 1, kMaterial, kGems, kDrawing, kTrainingItem, kCard };

/// By the share of his life that the winner has kept.
int gradeOf(int lifePercent) {
    // The first row reached wins, so the thresholds must stay in falling order: 84 percent gives
    // 7, and 24 matches no row and gives 1.
    constexpr std::pair<int, int> kGrades[] = {{100, 10}, {85, 9}, {65, 7}, {45, 5}, {25, 2}};
    for (const auto& [least, grade] : kGrades) {
        if (lifePercent >= least) return grade;
    }
    return 1;
}

/// Grants the reward, and adds one entry to `awards` for each thing in it.
void award(Player& player, const Reward& reward, Reply& awards) {
    const auto entry = [](AwardType type, std::int64_t id, int count) {
        return integers({{"awardType", type}, {"awardId", id}, {"awardNum", count}}).set("awardName", "");
    };
    // The grant comes first because the entries for cards, drawings and pieces take their ids from
    // its result.
    const Granted granted = grant(player, reward);
    // An amount of zero leaves no entry, which lets payOutRun pass a purse of 0 without a check.
    if (reward.gold > 0) awards.push(entry(kGold, 0, reward.gold));
    if (reward.gems > 0) awards.push(entry(kGems, 0, reward.gems));
    for (const Card& card : granted.cards) awards.push(entry(kCard, card.id, 1).set("list_id", card.kind->id));
    for (const Drawing& won : granted.drawings) awards.push(entry(kDrawing, won.kind->id, 1).set("addSelfId", won.id));
    const auto addPieces = [&](AwardType type, const std::vector<Granted::Pieces>& list) {
        for (const auto& won : list)
            awards.push(entry(type, won.amount.kind, won.amount.count).set("addSelfId", won.id));
    };
    addPieces(kMaterial, granted.materials);
    addPieces(kTrainingItem, granted.trainingItems);
}

// Rolls the contents without granting them. Amounts grow with the tier: at tier 3 a gold roll of
// 12 gives 100 * 3 * 12 = 3600.
Reward chest(Gladiator& me, AwardType type) {
    World& world = me.player.world;
    const int tier = me.tier();
    // Offers just the drawings whose equipment the player's level already allows. As a lambda, it
    // walks the catalogue only when a drawing chest comes up.
    const auto usableDrawing = [&] {
        std::vector<int> kinds;
        for (const auto& [id, kind] : world.catalogue.allDrawings) {
            if (world.catalogue.equipment(kind.equipment).neededLevel <= me.player.level) kinds.push_back(id);
        }
        return int{world.pick(kinds)};
    };
    switch (type) {
        case kGold: return {.gold = 100 * tier * world.random.between(12, 25)};
        case kGems: return {.gems = world.random.between(3, 6) + 2 * tier};
        case kMaterial: return {.materials = {{world.random.between(1, 2 + 2 * tier), world.random.between(2, 4)}}};
        case kDrawing: return {.drawings = {usableDrawing()}};
        case kTrainingItem: return {.trainingItems = {{world.chance(50) ? 1 : 5, world.random.between(1, 1 + tier)}}};
        case kCard: return {.cards = {world.pick(world.catalogue.fighters(world.chance(5 * tier) ? 4 : 3))}};
    }
    return {};
}

/// One chest for every two wins begun, each of another kind. A full run's purse follows them in the list.
Reply payOutRun(Gladiator& me) {
    Reply awards = Reply::list();
    std::vector<AwardType> types{kGold, kMaterial, kGems, kDrawing, kTrainingItem, kCard};
    // No wins open no chest, one or two open one, and six open three, so the six types cannot run
    // out.
    for (int opened = 0; opened < (me.wins + 1) / 2; ++opened) {
        const AwardType type = me.player.world.pick(types);
        // The type is held as a copy, so erasing its element leaves the value intact for the chest
        // below.
        std::erase(types, type);
        award(me.player, chest(me, type), awards);
    }
    // A full run at tier 2 pays 6000. A shorter one reports 0 in "mustGetGold".
    const int purse = me.wins == Gladiator::kFullRun ? 3000 * me.tier() : 0;
    award(me.player, {.gold = purse}, awards);
    return integers({{"mustGetGold", purse}}).set("awardArray", awards);
}

// Picks one card of four stars and one of five. They are sent for show and not granted.
Reply cardsToCovet(World& world) {
    return Reply::list(std::array{4, 5}, [&](int stars) {
        return Reply{{"list_id", world.pick(world.catalogue.fighters(stars))}};
    });
}

Reply finishFight(Gladiator& me, bool won, int life) {
    require(me.running);
    Player& player = me.player;
    // 100LL widens the product before the division: 450 life left of 600 is 75 percent, grade 7.
    const int grade = won ? gradeOf(static_cast<int>(100LL * life / player.benefits().life)) : 0;
    if (won) ++me.wins;
    // A defeat still earns a little for each win before it.
    int score = static_cast<int>(won ? 8 + 2 * me.wins + grade : me.wins);
    // The bonus is half the score, rounded down. A third win with grade 7 earns 8 + 6 + 7 = 21, or
    // 31 under a horn.
    if (me.horn() != Horn::None) score += score / 2;
    me.addScore(score);
    // Must follow the bonus above, since the last battle of a king horn silences it and that
    // battle still counts as sounded.
    me.countBattle();
    player.report(Event::ArenaFought);
    if (won) player.report(Event::ArenaWon);

    Reply reply = integers({{"winGrade", grade}, {"winTimes", me.wins}, {"shouldGetScore", score}});
    if (won && me.wins < Gladiator::kFullRun) return answer(kRunGoesOn, reply.set("awardArray", Reply::list()));

    const Answer code = me.wins > 0 ? kRunOver : kRunOverWithoutWins;
    reply.merge(payOutRun(me)).merge(integers({{"isArenaEnd", me.awaitsSettlement()}}));
    if (code == kRunOverWithoutWins) reply.set("more", cardsToCovet(player.world));
    // Comes after the payout and the choice of code, because both read the wins that this clears.
    me.endRun();
    return answer(code, reply);
}

/// The horns and medicines are not listed: the client learns of them with its next state.
Reply settleSeason(Gladiator& me) {
    Reply awards = Reply::list();
    // With nothing to settle the answer is still kSettled, with an empty list, so a repeated
    // request pays nothing more.
    if (!me.awaitsSettlement()) return answer(kSettled, {{"awardArray", awards}});

    const auto& rows = me.player.world.catalogue.table("arena-season").items();
    // Takes the first row whose "rank" is not below the player's, which relies on the rows
    // standing in rising order of rank.
    const auto row =
        std::ranges::find_if(rows, [rank = me.rank()](const auto& each) { return rank <= each["rank"].toInt(); });
    // The score is checked too, because a player without a score is ranked just past the list and
    // could still fall within a row.
    if (row != rows.end() && me.score() > 0) {
        Reward reward = Reward::fromJson(*row);
        // A "list_id" of zero adds no card.
        if (const int card = (*row)["list_id"].toInt()) reward.cards = {card};
        award(me.player, reward, awards);
        me.heroicHorns += (*row)["heroicHorn"].toInt();
        me.kingHorns += (*row)["kingHorn"].toInt();
        me.medicines += (*row)["activity"].toInt();
    }
    // Must come last: rank and score are looked up by the season number cleared here. Clearing it
    // also prevents a second payment.
    me.leaveSeason();
    return answer(kSettled, {{"awardArray", awards}});
}

Reply arenaOver(Request& request) {
    Gladiator me(request.player());
    const int report = request.integer("requestType", kWon, kSettle);
    if (report == kSettle) return settleSeason(me);
    // Settling needs no open fight, but a win or a defeat is accepted only through the pending
    // one.
    return PendingFight(me.player, "arena").finish(result::kRefused, [&](Id) {
        return finishFight(me, report == kWon, request.integer("heroLife"));
    });
}

}  // namespace

void installArenaOver(Rules& rules) { useArenaCodes(rules.endpoint("arenaOver_.php", arenaOver)); }

}  // namespace realm
