#pragma once

#include <string>
#include <vector>

#include "realm/Api.h"

namespace realm {

/// A season lasts a week, and begins with a short break in which the arena is closed.
namespace season {

constexpr Seconds kLength = 7 * kDay;
constexpr Seconds kBreak = 10 * kMinute;

struct Standing {
    Id player;
    int score;
};

inline std::int64_t current(const World& world) { return world.now() / kLength; }
inline Seconds elapsed(const World& world) { return world.now() % kLength; }
void createTables(Rules& rules);
/// All who have fought in that season, best first. The computer-run players are always among them.
std::vector<Standing> standings(World& world, std::int64_t number);

}  // namespace season

enum class Horn { None = 0, Heroic = 1, King = 2 };

/// A player as the arena knows him. The references are to the player's stored counters.
class Gladiator {
public:
    static constexpr int kFullRun = 6;

    /// Catches up with the clock: a king horn runs out.
    explicit Gladiator(Player& player);

    /// 1 to 5, by the player's level.
    int tier() const;
    /// The player's season has ended, and he has yet to be paid for it.
    bool awaitsSettlement() const { return seasonNumber != 0 && seasonNumber != season::current(player.world); }
    /// In the player's own season, or the current one before his first run. Without a fight he comes last.
    int rank() const;
    int score() const;
    void addScore(int points);

    Seconds tiredFor() const;
    Horn horn() const { return static_cast<Horn>(horn_); }
    void sound(Horn horn);
    Seconds kingHornLasts() const;
    /// Takes one battle off a king horn.
    void countBattle();

    void beginRun();
    /// The player is tired afterwards, and a heroic horn is spent.
    void endRun();
    void leaveSeason();

    Player& player;
    std::int64_t& seasonNumber;
    std::int64_t& running;
    std::int64_t& wins;
    std::int64_t& tiredUntil;
    std::int64_t& kingHornBattles;
    std::int64_t& heroicHorns;
    std::int64_t& kingHorns;
    std::int64_t& medicines;

private:
    std::int64_t ownSeason() const { return seasonNumber != 0 ? seasonNumber : season::current(player.world); }

    std::int64_t& horn_;
    std::int64_t& kingHornUntil_;
};

/// An object whose members are JSON integers, as nearly all of the arena's are.
Reply integers(std::initializer_list<std::pair<std::string_view, std::int64_t>> members);
/// Makes an endpoint speak the arena's codes, in which 4 does not mean a lost session.
void useArenaCodes(Endpoint& endpoint);

}  // namespace realm
