// One floor of the tower, as the server lists it.
#pragma once

#include "Classes/foundation/Engine.h"
#include "engine/core/Json.h"

namespace game {

struct TowerInitInfo {
    explicit TowerInitInfo(const Json& info)
        : floor(info["floor"].toInt()),
          condition(info["condition"].toInt()),
          gold(info["gold"].toInt()),
          exp(info["exp"].toInt()),
          groom(info["groom"].toInt()) {}

    int floor;
    int condition;  ///< 1 to 24.
    int gold;
    int exp;
    int groom;  ///< The training item: 1 to 4 train life, 5 to 8 attack.
};

}  // namespace game
