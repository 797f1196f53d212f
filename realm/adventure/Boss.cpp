/*
 * Keeps one boss for the whole realm in a few counters and a damage table, so a Boss object holds
 * no state beyond its reference to the world. Constructing one first replaces a boss whose time is
 * up, then makes the computer-run strikes that have fallen due. Strikes by people and by computers
 * take the same path, which lowers the life, notes the moment of the fall and adds to the
 * striker's row, from which ranks are read.
 */
#include "realm/adventure/Boss.h"

#include <algorithm>

#include "realm/Api.h"

namespace realm {
namespace {

constexpr int kBossCard = 200;
/// The client's panel has room for these and the player's own row.
constexpr int kRankingRows = 8;

// The computer-run players open the fight, then strike now and again, and leave the last tenth to people.
constexpr int kOpeningStrikes = 10;
constexpr Seconds kStrikeInterval = 5 * kMinute;
constexpr int kPercentLeftToPeople = 10;
constexpr int kLowestStrikerLevel = 10;

// The realm's counters.
constexpr const char* kAppearance = "boss.appearance";
constexpr const char* kAppearedAt = "boss.appearedAt";
constexpr const char* kFellAt = "boss.fellAt";
constexpr const char* kLife = "boss.life";
constexpr const char* kComputerStrikes = "boss.computerStrikes";

}  // namespace

void Boss::install(Rules& rules) {
    rules.schema("CREATE TABLE IF NOT EXISTS boss_damage (player INTEGER PRIMARY KEY, damage INTEGER NOT NULL)");
}

Boss::Boss(World& world) : world_(world) {
    // A living boss is timed from its appearance, a fallen one from its fall.
    const bool due = life() > 0 ? since(kAppearedAt) >= kStay : since(kFellAt) >= kAbsence;
    if (due) appear();
    letComputersStrike();
}

const CardKind& Boss::card() const { return world_.catalogue.card(kBossCard); }
std::int64_t Boss::appearance() const { return world_.counter(kAppearance); }
int Boss::life() const { return static_cast<int>(world_.counter(kLife)); }
bool Boss::isOpen() const { return life() > 0 || since(kFellAt) < kAftermath; }
Seconds Boss::untilLeaving() const { return life() > 0 ? kStay - since(kAppearedAt) : 0; }
Seconds Boss::since(const char* moment) const { return world_.now() - world_.counter(moment); }

void Boss::appear() {
    // The new number also ends what players hold for the previous boss, since their inspirations
    // and admissions store the appearance they belong to.
    world_.nextNumber(kAppearance);
    world_.setCounter(kAppearedAt, world_.now());
    world_.setCounter(kLife, card().life);
    world_.setCounter(kComputerStrikes, 0);
    world_.db.run("DELETE FROM boss_damage");
}

void Boss::letComputersStrike() {
    // Twelve minutes after the appearance, 10 + 12 / 5 gives 12 strikes due in all.
    const std::int64_t due = kOpeningStrikes + since(kAppearedAt) / kStrikeInterval;
    const std::int64_t made = world_.counter(kComputerStrikes);
    if (made >= due) return;
    // Stored before the loop, so strikes cut short by the spared life are not made up later.
    world_.setCounter(kComputerStrikes, due);

    const std::vector<Id> strikers = world_.selectPlayers("WHERE computer AND level >= ?", {kLowestStrikerLevel});
    // With 1000 life, 100 are spared: at 130 left, a strike of 50 is cut to 30.
    const int spared = card().life * kPercentLeftToPeople / 100;
    for (std::int64_t count = made; count < due && life() > spared && !strikers.empty(); ++count) {
        const Player& striker = world_.player(world_.pick(strikers));
        const int damage = striker.deckStrength().attack * world_.random.between(100, 300) / 100;
        strike(striker.id, std::min(damage, life() - spared));
    }
}

int Boss::strike(Id player, std::int64_t damage) {
    // The clamp turns negative damage into 0 and keeps life from going below zero. On a fallen
    // boss it yields 0, so the moment of the fall is not moved.
    const int dealt = static_cast<int>(std::clamp<std::int64_t>(damage, 0, life()));
    if (dealt == 0) return 0;
    world_.setCounter(kLife, life() - dealt);
    if (life() == 0) world_.setCounter(kFellAt, world_.now());
    // REPLACE overwrites the whole row, so the earlier total has to be added in.
    world_.db.run("INSERT OR REPLACE INTO boss_damage VALUES (?, ?)", {player, damageBy(player) + dealt});
    return dealt;
}

std::int64_t Boss::damageBy(Id player) const {
    return world_.db.number("SELECT damage FROM boss_damage WHERE player = ?", {player});
}

std::int64_t Boss::rankOf(Id player) const {
    const std::int64_t damage = damageBy(player);
    // Ties go to the lower id, as in ranking(). With 500 for player 3 and 300 each for players 2
    // and 7, player 7 is third.
    return 1 + world_.db.number("SELECT COUNT(*) FROM boss_damage WHERE damage > ? OR (damage = ? AND player < ?)",
                                {damage, damage, player});
}

Reply Boss::ranking() const {
    const auto rows = world_.db.rows("SELECT * FROM boss_damage ORDER BY damage DESC, player LIMIT ?", {kRankingRows});
    return Reply::list(rows, [this](const Row& row) {
        return Reply{{"username", world_.player(row.number("player")).nickname}, {"atk", row.number("damage")}};
    });
}

}  // namespace realm
