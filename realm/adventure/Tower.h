#pragma once

namespace realm {

class Player;
class Rules;

/// Climbing, resetting and sweeping the tower.
void installTower(Rules& rules);

/// Records the floor as finished until the next reset, and as beaten for good. It pays nothing.
void finishFloor(Player& player, int floor);

}  // namespace realm
