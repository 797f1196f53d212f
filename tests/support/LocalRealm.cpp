/*
 * Derives the realm's options from the player's setup, so that game and realm share one seed and
 * one virtual time.
 */
#include "tests/support/LocalRealm.h"

#include "tests/support/Player.h"

namespace support {

realm::Options realmOptionsFor(const Player& player) {
    realm::Options options;
    options.clock = [&player] { return static_cast<std::int64_t>(player.now()); };
    options.seed = player.setup.seed;
    options.cheapPasswordHashes = true;
    options.recordRequests = true;
    return options;
}

}  // namespace support
