/*
 * Keeps a player's arena state in stored counters, bound by reference so that assigning to a
 * member updates the counter, and the season scores in a table. Constructing a Gladiator hands out
 * the welcome gift once and silences a king horn whose time is up. beginRun ties the player to the
 * current season, and scores and ranks then stay with that season, even after the week has turned,
 * until leaveSeason lets go of it.
 */
#include "realm/arena/Gladiator.h"

#include <algorithm>
#include <utility>

namespace realm {
namespace {

constexpr Seconds kTiredness = 30 * kMinute;
constexpr Seconds kKingHornTime = 12 * kHour;
constexpr int kKingHornBattles = 30;

}  // namespace

void season::createTables(Rules& rules) {
    // The two-column key allows one score per player and season; the OR IGNORE and OR REPLACE
    // statements below depend on it.
    rules.schema(R"(
        CREATE TABLE IF NOT EXISTS arena_scores (
            season INTEGER NOT NULL, player INTEGER NOT NULL, score INTEGER NOT NULL, PRIMARY KEY (season, player));
    )");
}

// Reading also writes: the first call for a season creates the computer-run players' rows, and
// later calls keep them even if levels change. Level 20, id 3 and season 2 give 200 + 117 % 40 =
// 237. Equal scores are ordered by player id.
std::vector<season::Standing> season::standings(World& world, std::int64_t number) {
    // A computer-run player's score follows its level, shuffled a little from season to season.
    world.db.run(
        "INSERT OR IGNORE INTO arena_scores "
        "SELECT ?, id, level * level / 2 + (id * 37 + ? * id) % 40 FROM players WHERE computer",
        {number, number});
    std::vector<Standing> list;
    for (const Row& row :
         world.db.rows("SELECT * FROM arena_scores WHERE season = ? ORDER BY score DESC, player", {number})) {
        list.push_back({row.number("player"), row.integer("score")});
    }
    return list;
}

Gladiator::Gladiator(Player& player)
    : player(player),
      seasonNumber(player.counter("arena.season")),
      running(player.counter("arena.running")),
      wins(player.counter("arena.wins")),
      tiredUntil(player.counter("arena.tiredUntil")),
      kingHornBattles(player.counter("arena.kingHornBattles")),
      heroicHorns(player.counter("arena.heroicHorns")),
      kingHorns(player.counter("arena.kingHorns")),
      medicines(player.counter("arena.medicines")),
      horn_(player.counter("arena.horn")),
      kingHornUntil_(player.counter("arena.kingHornUntil")) {
    if (std::exchange(player.counter("arena.welcomed"), 1) == 0) {
        ++heroicHorns;
        ++medicines;
    }
    if (horn() == Horn::King && kingHornLasts() == 0) sound(Horn::None);
}

// Level 37 gives 3; levels below 10 are lifted to 1, and those from 50 on stay at 5.
int Gladiator::tier() const { return std::clamp(player.level / 10, 1, 5); }

// A player who is not in the list is found at its end, so among 40 standings he gets 41.
int Gladiator::rank() const {
    const auto list = season::standings(player.world, ownSeason());
    return static_cast<int>(std::ranges::find(list, player.id, &season::Standing::player) - list.begin()) + 1;
}

int Gladiator::score() const {
    return static_cast<int>(player.world.db.number("SELECT score FROM arena_scores WHERE season = ? AND player = ?",
                                                   {ownSeason(), player.id}));
}

void Gladiator::addScore(int points) {
    player.world.db.run("INSERT OR REPLACE INTO arena_scores VALUES (?, ?, ?)",
                        {ownSeason(), player.id, score() + points});
}

Seconds Gladiator::tiredFor() const { return std::max<Seconds>(tiredUntil - player.world.now(), 0); }

Seconds Gladiator::kingHornLasts() const { return std::max<Seconds>(kingHornUntil_ - player.world.now(), 0); }

// A king horn ends by time or by battles, whichever comes first. Sounding anything else clears
// both limits.
void Gladiator::sound(Horn horn) {
    horn_ = static_cast<int>(horn);
    kingHornUntil_ = horn == Horn::King ? player.world.now() + kKingHornTime : 0;
    kingHornBattles = horn == Horn::King ? kKingHornBattles : 0;
}

// The count drops only under a king horn, because the first test fails for the others.
void Gladiator::countBattle() {
    if (horn() == Horn::King && --kingHornBattles == 0) sound(Horn::None);
}

void Gladiator::beginRun() {
    seasonNumber = season::current(player.world);
    running = 1;
    wins = 0;
}

// The season number stays, so the season can still be settled later. A king horn also outlasts the
// run.
void Gladiator::endRun() {
    running = wins = 0;
    tiredUntil = player.world.now() + kTiredness;
    if (horn() == Horn::Heroic) sound(Horn::None);
}

// Tiredness goes as well, so the player can start the next season rested.
void Gladiator::leaveSeason() { seasonNumber = running = wins = tiredUntil = 0; }

Reply integers(std::initializer_list<std::pair<std::string_view, std::int64_t>> members) {
    Reply reply;
    for (const auto& [name, value] : members) reply.set(name, Reply::integer(value));
    return reply;
}

void useArenaCodes(Endpoint& endpoint) {
    endpoint.integerResult = true;
    endpoint.superseded = 2;
    endpoint.refused = -2;
}

}  // namespace realm
