// The realm that a driven player plays on.
#pragma once

#include "realm/Options.h"

namespace support {

class Player;

/// A realm in memory, on free ports, that records requests and whose clock is the player's. He must outlive it.
realm::Options realmOptionsFor(const Player& player);

}  // namespace support
