// How players begin: people with what the tutorial needs, and the computer-run players who keep them company.
#pragma once

#include <string_view>

#include "realm/core/Id.h"

namespace realm {

class Player;
class World;

/// People's ids lie above this, computer-run players' below.
constexpr Id kFirstPersonId = 1000;

Player& createPerson(World& world, Id id, std::string_view nickname);
/// Does nothing when there are some already.
void createComputerPlayers(World& world);

}  // namespace realm
