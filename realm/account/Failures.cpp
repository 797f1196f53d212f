#include "realm/account/Failures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "realm/core/Rules.h"
#include "realm/core/World.h"

namespace realm::failures {
namespace {

std::string accountSubject(Id account) { return "account " + std::to_string(account); }
std::string peerSubject(std::string_view peer) { return "peer " + std::string(peer); }

/// Failures are stored in thousandths, as they wear off bit by bit.
constexpr double kParts = 1000;

struct Count {
    /// What is left of the failures now.
    double failures = 0;
    Seconds last = 0;
};

Count countOf(World& world, const std::string& subject, const Policy& policy) {
    const auto row = world.db.row("SELECT thousandths, last FROM login_failures WHERE subject = ?", {subject});
    if (!row) return {};
    const Seconds last = row->number("last");
    const double worn = static_cast<double>(world.now() - last) / static_cast<double>(policy.wearingOff);
    return {std::max(0.0, static_cast<double>(row->number("thousandths")) / kParts - worn), last};
}

Seconds waitAfter(double failures, const Policy& policy) {
    const double beyond = failures - policy.free;
    if (beyond <= 0) return 0;
    const double doublings = std::min(std::ceil(beyond) - 1, 30.0);
    return std::min(policy.longestWait,
                    static_cast<Seconds>(static_cast<double>(policy.firstWait) * std::exp2(doublings)));
}

bool mustWait(World& world, const std::string& subject, const Policy& policy) {
    const Count count = countOf(world, subject, policy);
    const Seconds wait = waitAfter(count.failures, policy);
    return wait > 0 && world.now() < count.last + wait;
}

void count(World& world, const std::string& subject, const Policy& policy) {
    const double failures = countOf(world, subject, policy).failures + 1;
    world.db.run("REPLACE INTO login_failures VALUES (?, ?, ?)",
                 {subject, static_cast<std::int64_t>(std::lround(failures * kParts)), world.now()});
}

}  // namespace

void install(Rules& rules) {
    rules.schema(R"(
        CREATE TABLE IF NOT EXISTS login_failures (
            subject TEXT PRIMARY KEY, thousandths INTEGER NOT NULL, last INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS login_failures_by_time ON login_failures (last))");
}

bool mayTry(World& world, Id account, std::string_view peer) {
    const Seconds now = world.now();
    // Whatever failed a day ago has worn off, unless it was a flood that waited its longest all day.
    world.db.run("DELETE FROM login_failures WHERE last < ?", {now - kDay});
    // A clock that was set back must not make anybody wait for the time that it lost.
    world.db.run("UPDATE login_failures SET last = ? WHERE last > ? AND subject IN (?, ?)",
                 {now, now, accountSubject(account), peerSubject(peer)});
    if (mustWait(world, accountSubject(account), kAccount) || mustWait(world, peerSubject(peer), kPeer)) return false;
    count(world, accountSubject(account), kAccount);
    return true;
}

void settle(World& world, Id account, std::string_view peer, bool right) {
    if (right) {
        world.db.run("DELETE FROM login_failures WHERE subject = ?", {accountSubject(account)});
    } else {
        count(world, peerSubject(peer), kPeer);
    }
}

}  // namespace realm::failures
