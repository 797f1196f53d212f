// A player's ladder fights and wins, counted from the fights that his log lists, so that the two always agree.
#pragma once

#include <cstdint>

namespace realm {

class Player;

struct LadderRecord {
    std::int64_t fights = 0;  ///< Attacked or attacked by another.
    std::int64_t wins = 0;    ///< Attacks won and defences held.
};

LadderRecord ladderRecord(const Player& player);

}  // namespace realm
