// The ladder: whoever beats a better-placed player takes his rank.
#include <algorithm>
#include <chrono>

#include "engine/core/Text.h"
#include "realm/arena/Endpoints.h"
#include "realm/arena/LadderRecord.h"
#include "realm/arena/PendingFight.h"

namespace realm {
namespace {

// The day's allowance before purchases; challengesLeft adds the bought ones to it.
constexpr int kDailyChallenges = 15;
constexpr Seconds kCooldown = 5 * kMinute;
constexpr int kOpponents = 8;
/// Of them, so many are offered from below when there are any, and those above are at most so many levels stronger.
constexpr int kBelow = 3;
constexpr int kReach = 3;
constexpr int kLogLines = 10;
// Used for both purchases: the rise in price from one extra challenge to the next, and the price
// per minute of cooldown.
constexpr int kPriceStep = 2;
constexpr int kHighestChallengePrice = 10;

// A fight is looked up from either side, hence the two indexes. "won" is told from the attacker's
// side, and "avenged" marks an attack that its defender has since paid back.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS ladder_fights (
        id INTEGER PRIMARY KEY, attacker INTEGER NOT NULL, defender INTEGER NOT NULL, won INTEGER NOT NULL,
        time INTEGER NOT NULL, avenged INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS ladder_attackers ON ladder_fights (attacker);
    CREATE INDEX IF NOT EXISTS ladder_defenders ON ladder_fights (defender);
)";

// lastRank belongs to the band; the band starts just after the previous one's lastRank.
struct Band {
    int lastRank;
    Phrase title;
};

// Must stay in rising order: listed takes the first band that reaches the rank, and totalRank
// starts a band where the one before ended. Rank 20 is in the first band, rank 21 in the second.
constexpr Band kBands[] = {
    {20, {"Diamond", "Diamant", "Алмаз", "钻石", "鑽石"}}, {50, {"Platinum", "Platin", "Платина", "铂金", "鉑金"}},
    {100, {"Gold", "Gold", "Золото", "黄金", "黃金"}},     {200, {"Silver", "Silber", "Серебро", "白银", "白銀"}},
    {500, {"Bronze", "Bronze", "Бронза", "青铜", "青銅"}}, {1000, {"Iron", "Eisen", "Железо", "黑铁", "黑鐵"}},
};

// These three return references to the stored counters, so callers change the stored value by
// incrementing or assigning the result.
std::int64_t& challengesUsed(Player& player) { return player.daily("ladder.used"); }
std::int64_t& challengesBought(Player& player) { return player.daily("ladder.bought"); }
std::int64_t& readyAt(Player& player) { return player.counter("ladder.readyAt"); }

// With all 15 used and one bought, 15 + 1 - 15 leaves one.
std::int64_t challengesLeft(Player& player) {
    return kDailyChallenges + challengesBought(player) - challengesUsed(player);
}
// A moment already past gives 0 rather than a negative wait.
Seconds cooldown(Player& player) { return std::max<Seconds>(readyAt(player) - player.world.now(), 0); }

Reply allowance(Player& player) {
    return {{"times", challengesLeft(player)}, {"second", cooldown(player)}, {"buytimes", challengesBought(player)}};
}

Reply standing(const Player& player) {
    const LadderRecord record = ladderRecord(player);
    return {{"rank", player.rank}, {"total", record.fights}, {"win", record.wins}};
}

Reply listed(const Player& player, const Player& reader) {
    // The title is given in the reader's language, not the listed player's. Past rank 1000 no band
    // matches and the title is empty.
    const Band* band = std::ranges::find_if(kBands, [&](const Band& each) { return player.rank <= each.lastRank; });
    return standing(player).merge({{"id", player.id},
                                   {"pic", player.headPicture},
                                   {"nickname", player.nickname},
                                   {"title", band == std::end(kBands) ? "" : band->title.in(reader.language)},
                                   {"level", player.level}});
}

/// Those who have lately beaten the player and not yet been paid back.
std::vector<Id> tormentors(Player& player) {
    // Grouping names an attacker once however often he won, and the highest fight id puts the
    // latest victor first.
    return player.world.db.numbers(
        "SELECT attacker FROM ladder_fights WHERE defender = ? AND won AND NOT avenged "
        "GROUP BY attacker ORDER BY MAX(id) DESC LIMIT 3",
        {player.id});
}

bool contains(const std::vector<Id>& ids, Id id) { return std::ranges::find(ids, id) != ids.end(); }

/// Those ranked above and at most a few levels stronger, the nearest first, and some just below; where either side
/// runs short the other fills in, and the much stronger come last.
std::vector<Id> neighbours(Player& player) {
    World& world = player.world;
    // Each of the three queries may return a full list's worth, so that one side alone can fill
    // the list when the others are empty.
    const std::vector<Id> above = world.selectPlayers("WHERE rank < ? AND level <= ? ORDER BY rank DESC LIMIT ?",
                                                      {player.rank, player.level + kReach, kOpponents});
    const std::vector<Id> below =
        world.selectPlayers("WHERE rank > ? ORDER BY rank LIMIT ?", {player.rank, kOpponents});
    const std::vector<Id> stronger = world.selectPlayers("WHERE rank < ? AND level > ? ORDER BY rank DESC LIMIT ?",
                                                         {player.rank, player.level + kReach, kOpponents});
    std::vector<Id> chosen;
    // Adds up to `count` new ids, nearest first. Ids already chosen are skipped without using up
    // the count, and the list stops at kOpponents.
    const auto take = [&](const std::vector<Id>& ids, int count) {
        for (const Id id : ids) {
            if (std::ssize(chosen) == kOpponents || count == 0) return;
            if (contains(chosen, id)) continue;
            chosen.push_back(id);
            --count;
        }
    };
    // The first two passes share out the places, five above and three below; the later ones fill
    // what is left. With eight above in reach and one below, they take 5 and 1, and the third pass
    // adds two more from above.
    take(above, kOpponents - kBelow);
    take(below, kBelow);
    take(above, kOpponents);
    take(below, kOpponents);
    take(stronger, kOpponents);
    // The passes append in order of preference, so the list is put back into order of rank for
    // display.
    std::ranges::sort(chosen, {}, [&](Id id) { return world.player(id).rank; });
    return chosen;
}

// Month, day, hour and minute in UTC, without the year: 90061 seconds after the epoch is "01-02
// 01:01".
std::string dateText(Seconds time) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(time / kDay))};
    return engine::format("{:02}-{:02} {:02}:{:02}", static_cast<unsigned>(date.month()),
                          static_cast<unsigned>(date.day()), time % kDay / kHour, time % kHour / kMinute);
}

// Shared by players' challenges and the computer's counterattacks, so both are logged, reported
// and ranked alike. A defeat is logged but moves no one.
void recordFight(Player& attacker, Player& defender, bool won) {
    World& world = attacker.world;
    world.db.run("INSERT INTO ladder_fights (attacker, defender, won, time) VALUES (?, ?, ?, ?)",
                 {attacker.id, defender.id, won, world.now()});
    attacker.report(Event::LadderFought);
    if (!won) return;
    attacker.report(Event::LadderWon);
    // The roles are reversed on purpose: this settles the defender's earlier attacks on the
    // present winner, which removes him from the winner's tormentors.
    world.db.run("UPDATE ladder_fights SET avenged = 1 WHERE attacker = ? AND defender = ?",
                 {defender.id, attacker.id});
    // A smaller number is a better rank. Rank 30 beating rank 12 trades places with it; beating
    // someone lower placed changes nothing.
    if (defender.rank < attacker.rank) std::swap(attacker.rank, defender.rank);
}

Reward finishChallenge(Player& player, Player& rival, bool won) {
    const int purse = 200 + 20 * rival.level;
    // Must be worked out before recordFight, which may swap the ranks that decide the gems. A
    // rival of level 10 is worth 400 gold for a win and 100 for a defeat.
    Reward prize{.gold = won ? purse : purse / 4, .gems = won && rival.rank < player.rank ? 2 : 0};
    recordFight(player, rival, won);
    grant(player, prize);
    return prize;
}

/// After a day on which a person has fought, the computer-run player just below tries to win the rank back.
void strikeBack(Player& player) {
    World& world = player.world;
    std::int64_t& foughtOn = player.counter("ladder.foughtOn");
    // Zero means that no challenge is waiting for an answer; today's date means that its day is
    // not over yet.
    if (foughtOn == 0 || foughtOn == world.today()) return;
    // Cleared before the fight, so several challenges on one day bring at most one counterattack,
    // even when no computer-run player stands just below.
    foughtOn = 0;
    for (const Id id : world.selectPlayers("WHERE computer AND rank = ?", {player.rank + 1})) {
        // No battle is played: the stronger deck wins, and equal power favours the player. A
        // defeat costs him one rank.
        recordFight(world.player(id), player, world.player(id).deckStrength().power() > player.deckStrength().power());
    }
}

Reply pvpInfo(Request& request) {
    Player& player = request.player();
    World& world = request.world;
    // Runs before anything is read, because it can change the rank, add a tormentor and add a line
    // to the log.
    strikeBack(player);

    const std::vector<Id> grudges = tormentors(player);
    // Those who can be paid back come first, then the neighbours who are not already among them,
    // so nobody is listed twice.
    std::vector<Id> rivals = grudges;
    for (const Id id : neighbours(player)) {
        if (!contains(grudges, id)) rivals.push_back(id);
    }
    const auto describeRival = [&](Id id) {
        // A flagged rival may be challenged with "revenge" even when he is not among the
        // neighbours.
        return listed(world.player(id), player).set("revenge", Reply::flag(contains(grudges, id)));
    };

    const auto fights =
        world.db.rows("SELECT * FROM ladder_fights WHERE attacker = ? OR defender = ? ORDER BY id DESC LIMIT ?",
                      {player.id, player.id, kLogLines});
    // "win" tells whether the attacker won, so the reader has to compare the names to learn his
    // own result.
    const auto describeFight = [&](const Row& fight) {
        return Reply{{"at_name", world.player(fight.number("attacker")).nickname},
                     {"be_name", world.player(fight.number("defender")).nickname},
                     {"win", fight.number("won")},
                     {"time", dateText(fight.number("time"))}};
    };
    return ok(
        standing(player)
            .merge(allowance(player))
            .merge({{"fight", Reply::list(rivals, describeRival)}, {"record", Reply::list(fights, describeFight)}}));
}

Reply totalRank(Request& request) {
    const auto describe = [&](Id id) { return listed(request.world.player(id), request.player()); };
    Reply lists;
    int number = 0;
    int above = 0;
    for (const Band& band : kBands) {
        // `above` carries the end of the previous band: "rank1" holds ranks 1 to 20 and "rank2" 21
        // to 50. Ranks past the last band are not listed.
        const auto ids =
            request.world.selectPlayers("WHERE rank > ? AND rank <= ? ORDER BY rank", {above, band.lastRank});
        lists.set(engine::format("rank{}", ++number), Reply::list(ids, describe));
        above = band.lastRank;
    }
    return ok(lists);
}

Reply challenge(Request& request) {
    constexpr int kRanksChanged = 5, kWonWithoutBattle = 6, kNoRevenge = 7, kNotNow = 9;
    Player& player = request.player();
    Player& rival = request.world.player(request.id("fightid"));
    // The client sends both ranks as it last saw them. If either has moved since, the offer is out
    // of date and nothing is charged.
    require(request.integer("herorank") == player.rank && request.integer("fightrank") == rival.rank, kRanksChanged);
    if (request.text("revenge") == "1") {
        // Both lists are worked out afresh here, so a rival must still qualify at this moment and
        // not just when the ladder was shown.
        require(contains(tormentors(player), rival.id), kNoRevenge);
    } else {
        require(contains(neighbours(player), rival.id), kRanksChanged);
    }
    require(challengesLeft(player) > 0 && cooldown(player) == 0, kNotNow);

    // Paid now, so that walking out of a battle saves nothing.
    ++challengesUsed(player);
    readyAt(player) = request.world.now() + kCooldown;
    // Arms strikeBack, which answers once this day has passed.
    player.counter("ladder.foughtOn") = request.world.today();
    // There is nothing to fight against an empty deck, so the win is settled at once and no
    // pending fight is opened. The challenge and the cooldown are still used up.
    if (rival.deck().empty()) {
        const Reward prize = finishChallenge(player, rival, true);
        return answer(kWonWithoutBattle, {{"gold", prize.gold}, {"gems", prize.gems}});
    }
    // Keeps the rival until the result arrives; finish then demands the same id in "fightid".
    PendingFight(player, "ladder").begin(rival.id);
    return ok(wire::opponent(rival));
}

/// What the loser's screen recommends; it has room for two.
Reply strongestCards(const Player& rival) {
    std::vector<const Card*> cards = rival.deck();
    // A stable sort, so cards of equal life plus attack keep their order in the deck.
    std::ranges::stable_sort(cards, std::greater{}, [](const Card* card) { return card->life + card->attack; });
    // The check matters: resizing a shorter deck would add null pointers, which the lambda below
    // would follow.
    if (cards.size() > 2) cards.resize(2);
    return Reply::list(cards, [](const Card* card) { return Reply{{"list_id", card->kind->id}}; });
}

Reply finish(Request& request) {
    constexpr int kCheating = 6;
    Player& player = request.player();
    return PendingFight(player, "ladder").finish(kCheating, [&](Id rival) {
        require(request.id("fightid") == rival, kCheating);
        // Grants the prize before the reply is built, so "herogold" and "herogems" already include
        // it.
        const Reward prize = finishChallenge(player, request.world.player(rival), request.integer("win", 0, 1) == 1);
        return ok({{"wingold", prize.gold},
                   {"wingems", prize.gems},
                   {"herogold", player.gold()},
                   {"herogems", player.gems()},
                   {"more", strongestCards(request.world.player(rival))}});
    });
}

/// The price is the realm's own, whatever "gems" says.
Reply buy(Request& request) {
    constexpr int kChallenge = 1, kEndOfCooldown = 2, kTooFewGems = 5;
    Player& player = request.player();
    if (request.integer("op", kChallenge, kEndOfCooldown) == kChallenge) {
        // The count is raised first, so the first extra challenge costs 2 gems, the next 4, and
        // from the fifth on 10.
        const auto price = std::min<std::int64_t>(kPriceStep * ++challengesBought(player), kHighestChallengePrice);
        player.spend(Currency::Gems, price, kTooFewGems);
    } else if (cooldown(player) > 0) {
        // Two gems for each full minute left and two more on top: 150 seconds cost 2 * (2 + 1) =
        // 6. Without a cooldown nothing is charged.
        player.spend(Currency::Gems, kPriceStep * (cooldown(player) / kMinute + 1), kTooFewGems);
        readyAt(player) = 0;
    }
    return ok(allowance(player).set("gems", player.gems()));
}

}  // namespace

// Counts fights on both sides. An attack that was beaten off is a win for its defender.
LadderRecord ladderRecord(const Player& player) {
    Database& db = player.world.db;
    return {
        .fights =
            db.number("SELECT COUNT(*) FROM ladder_fights WHERE attacker = ? OR defender = ?", {player.id, player.id}),
        .wins = db.number("SELECT COUNT(*) FROM ladder_fights WHERE attacker = ? AND won OR defender = ? AND NOT won",
                          {player.id, player.id})};
}

void installLadder(Rules& rules) {
    rules.schema(kSchema);
    // The totals are counted from the fights whenever this callback runs, so no separate tally has
    // to be kept in step.
    rules.addToProfile([](Player& player, Reply& profile) {
        const LadderRecord record = ladderRecord(player);
        profile.setIn("heroinfo", "totalpvp", record.fights).setIn("heroinfo", "winpvp", record.wins);
    });
    rules.endpoint("pvpinfo.php", pvpInfo);
    rules.endpoint("totalRank.php", totalRank);
    rules.endpoint("downfightcard.php", challenge);
    rules.endpoint("pvpfinish_.php", finish);
    rules.endpoint("buyPVP.php", buy);
}

}  // namespace realm
