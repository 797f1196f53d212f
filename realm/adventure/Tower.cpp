/*
 * Runs the tower on two records for each player: the floors finished since the last reset, kept in
 * a table, and the highest floor ever beaten, kept in a counter. A floor can be fought up to one
 * above the highest, and pays once until a reset clears the table. Awards and sweeps both go
 * through finishFloor, which updates the two records together. Resets and sweeps are limited by
 * daily event counts that are raised by reporting the event.
 */
#include "realm/adventure/Tower.h"

#include <algorithm>
#include <map>

#include "realm/Api.h"
#include "realm/adventure/Floor.h"

namespace realm {
namespace {

constexpr int kTowerLevel = 10;
constexpr int kFirstWinGems = 5;
/// The day's first reset is free, and each further one costs this much more.
constexpr int kResetPriceStep = 20;

/// The "win" of towerAward.php.
enum class Outcome { Lost = 0, Won = 1, WonWithoutCondition = 2 };

// Returns a reference, so assigning to the result changes the player's counter.
std::int64_t& topFloor(Player& player) { return player.counter("tower.top"); }

// The ascending order is required by the binary search in isFinished.
std::vector<std::int64_t> finishedFloors(const Player& player) {
    return player.world.db.numbers("SELECT floor FROM finished_floors WHERE player = ? ORDER BY floor", {player.id});
}

bool isFinished(const Player& player, int floor) { return std::ranges::binary_search(finishedFloors(player), floor); }

std::int64_t resetsUsed(const Player& player) { return player.timesToday(Event::TowerReset); }
// Two resets without VIP levels, four at VIP level 5.
int resetsAllowed(const Player& player) { return 2 + player.vipLevel() / 2; }

/// "finish" and "win", which all the tower's replies spell alike.
Reply wins(const Player& player) {
    const std::vector<std::int64_t> floors = finishedFloors(player);
    return {{"finish", Reply::list(floors, [](std::int64_t floor) { return Reply(floor); })}, {"win", floors.size()}};
}

// The price is for the next reset: 0 with none used today, then 20, then 40.
Reply progress(Player& player) {
    return wins(player).merge({{"maxfloor", topFloor(player)},
                               {"isreset", resetsUsed(player)},
                               {"total", resetsAllowed(player)},
                               {"price", kResetPriceStep * resetsUsed(player)}});
}

// Carries the same top floor and reset count as progress(), under the names used after a fight.
Reply progressAfterFight(Player& player) {
    return wins(player).merge({{"max", topFloor(player)}, {"reset", resetsUsed(player)}});
}

Floor reachableFloor(Request& request) {
    Player& player = request.player();
    const Floor floor(request.world.catalogue, request.integer("floor"));
    // With floor 7 as the highest beaten, floors 1 to 8 pass and 9 is refused.
    require(player.level >= kTowerLevel && floor.number() <= topFloor(player) + 1);
    return floor;
}

Reply describe(Request& request) {
    const Catalogue& catalogue = request.world.catalogue;
    Reply floors = Reply::list();
    for (int number = 1; number <= Floor::count(catalogue); ++number) floors.push(Floor(catalogue, number).info());
    return ok(progress(request.player()).set("info", floors));
}

Reply sendOpponent(Request& request) {
    const Floor floor = reachableFloor(request);
    require(!isFinished(request.player(), floor.number()));
    return ok(floor.opponent(request.player().language));
}

Granted payFloor(Player& player, const Floor& floor, Outcome outcome) {
    Reward reward{.gold = floor.gold(), .experience = floor.experience()};
    if (outcome == Outcome::Won) reward.trainingItems = {{floor.trainingItem(), 1}};
    // Must be tested before finishFloor, which raises the top floor and would hide that this is a
    // first win.
    if (floor.number() > topFloor(player)) reward.gems = kFirstWinGems;
    finishFloor(player, floor.number());
    player.report(Event::FloorWon, {.subject = floor.number()});
    return grant(player, reward);
}

Reply award(Request& request) {
    constexpr int kLost = 5, kCheated = 6;
    Player& player = request.player();
    const Floor floor = reachableFloor(request);
    const auto outcome = static_cast<Outcome>(request.integer("win", 0, 2));
    if (outcome == Outcome::Lost) return answer(kLost, {{"towerinfo", progressAfterFight(player)}});
    // A floor not beaten before has to be won with its condition met. Winning without it counts on
    // floors up to the top one, and then leaves out the training item.
    require(outcome == Outcome::Won || floor.number() <= topFloor(player), kCheated);

    // A report that is sent again, after its reply was lost, gets the totals and no second reward.
    const Granted granted = isFinished(player, floor.number()) ? Granted() : payFloor(player, floor, outcome);
    // Read after the payment, so the list and the top floor include this win.
    Reply tower = progressAfterFight(player);
    // The result screen reads no wins as a missed condition.
    if (outcome == Outcome::WonWithoutCondition) tower.set("win", 0);
    return ok(wire::spoils(player, granted).set("towerinfo", tower));
}

Reply reset(Request& request) {
    constexpr int kTooFewGems = 5, kResetsUsedUp = 6;
    Player& player = request.player();
    // With nothing to reopen, as when the request is sent again, nothing is used up.
    if (request.world.db.run("DELETE FROM finished_floors WHERE player = ?", {player.id}) > 0) {
        require(resetsUsed(player) < resetsAllowed(player), kResetsUsedUp);
        // The price uses the count before this reset is reported: the day's first costs 0 and its
        // second 20. Reporting earlier would charge one step too much.
        player.spend(Currency::Gems, kResetPriceStep * resetsUsed(player), kTooFewGems);
        player.report(Event::TowerReset);
    }
    return ok(progress(player).set("gems", player.gems()));
}

/// Pays no experience, since the sweep's result screen cannot show a new level.
Reply sweep(Request& request) {
    constexpr int kSweepsUsedUp = 5;
    Player& player = request.player();
    require(player.timesToday(Event::TowerSwept) < player.vipBenefits().towerSweeps, kSweepsUsedUp);

    Reward reward;
    // Groups the items by kind, so three floors with the same item make one entry with a count of
    // 3.
    std::map<int, int> items;
    // The highest floor itself is left out: with 5 as the top, floors 1 to 4 are swept and 5
    // remains to be fought.
    for (int number = 1; number < topFloor(player); ++number) {
        // Floors finished since the last reset have been paid already.
        if (isFinished(player, number)) continue;
        const Floor floor(request.world.catalogue, number);
        reward.gold += floor.gold();
        ++items[floor.trainingItem()];
        finishFloor(player, number);
        player.report(Event::FloorWon, {.subject = number});
    }
    // Each swept floor adds an item, so an empty map means that nothing was left to sweep.
    // Refusing here comes before the sweep is counted.
    require(!items.empty());
    for (const auto& [kind, count] : items) reward.trainingItems.push_back({kind, count});
    const Granted granted = grant(player, reward);
    // Has to precede the reply, whose "t_r" includes this sweep.
    player.report(Event::TowerSwept);
    return ok(wire::spoils(player, granted).set("t_r", player.timesToday(Event::TowerSwept)));
}

}  // namespace

// Repeating a call changes nothing: the insert ignores an existing row, and the maximum keeps a
// lower floor from pulling the top one down. A reset deletes the rows but leaves the counter.
void finishFloor(Player& player, int floor) {
    player.world.db.run("INSERT OR IGNORE INTO finished_floors VALUES (?, ?)", {player.id, floor});
    topFloor(player) = std::max<std::int64_t>(topFloor(player), floor);
}

void installTower(Rules& rules) {
    // The primary key on the pair is what lets finishFloor's INSERT OR IGNORE drop duplicates.
    rules.schema(
        "CREATE TABLE IF NOT EXISTS finished_floors (player INTEGER, floor INTEGER, PRIMARY KEY (player, floor))");
    rules.endpoint("getTowerInfo.php", describe);
    rules.endpoint("TowerCard.php", sendOpponent);
    rules.endpoint("towerAward.php", award);
    rules.endpoint("resteTower.php", reset);
    rules.endpoint("Tower_Raids.php", sweep);
}

}  // namespace realm
