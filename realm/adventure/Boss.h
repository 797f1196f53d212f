// The world boss during one transaction: its life, and what each player has done to it since it appeared.
#pragma once

#include "realm/core/Id.h"
#include "realm/core/Reply.h"

namespace realm {

class Rules;
class World;
struct CardKind;

class Boss {
public:
    /// A boss that nobody brings down in this time makes way for a fresh one.
    static constexpr Seconds kStay = 6 * kHour;
    /// A fallen boss and its last ranking can be seen for this long.
    static constexpr Seconds kAftermath = kMinute;
    /// From its fall to its return.
    static constexpr Seconds kAbsence = 5 * kMinute;

    static void install(Rules& rules);

    /// Catches up with the clock: the boss returns, and the computer-run players strike.
    explicit Boss(World& world);

    const CardKind& card() const;
    /// Counts its appearances, from 1.
    std::int64_t appearance() const;
    int life() const;
    bool isOpen() const;
    Seconds untilLeaving() const;

    /// Returns the damage that counted.
    int strike(Id player, std::int64_t damage);
    std::int64_t damageBy(Id player) const;
    /// From 1. Whoever has not struck comes after all who have.
    std::int64_t rankOf(Id player) const;
    /// The wire's "Top".
    Reply ranking() const;

private:
    Seconds since(const char* moment) const;
    void appear();
    void letComputersStrike();

    World& world_;
};

}  // namespace realm
