// Failed logins, counted for each account and each peer address, slow the next attempts down more and more.
//
// Each failure beyond a few free ones doubles the wait before the next attempt is checked, up to a limit, and the
// count wears off with time. An attempt made too early is answered as a wrong password without being checked, and
// counts for nothing. Players on one machine share an address, so the address is given more free failures, a shorter
// limit and a quicker recovery than an account: a friend's typos hold nobody back for long.
#pragma once

#include <string_view>

#include "realm/core/Id.h"

namespace realm {

class Rules;
class World;

namespace failures {

struct Policy {
    /// Failures that leave the next attempt free.
    int free;
    /// The wait after the first failure beyond them, doubled by each further one, up to `longestWait`.
    Seconds firstWait;
    Seconds longestWait;
    /// The time in which one failure wears off.
    Seconds wearingOff;
};

constexpr Policy kAccount{.free = 3, .firstWait = 2, .longestWait = 15 * kMinute, .wearingOff = 5 * kMinute};
constexpr Policy kPeer{.free = 10, .firstWait = 1, .longestWait = 30, .wearingOff = 10};

void install(Rules& rules);

/// Whether an attempt for the account from the peer may be checked now. If so, it counts against the account at once,
/// so that attempts that come together cannot all slip through, until `settle` forgives it. The address counts only
/// what `settle` finds wrong, as the players on one machine may well log in together.
bool mayTry(World& world, Id account, std::string_view peer);
/// After the check: a right password forgives the account its failures, and a wrong one counts against the address.
void settle(World& world, Id account, std::string_view peer, bool right);

}  // namespace failures
}  // namespace realm
