// What the ladder asks of the scene that shows it.
#pragma once

#include <string>

#include "Classes/foundation/Engine.h"

namespace game {

class PvP_RankLayerDelegate {
public:
    virtual ~PvP_RankLayerDelegate() = default;
    /// Another player's information has arrived.
    virtual void AddUserInfoLayer(const Json& /*record*/, const std::string& /*userId*/) {}
    /// The player lacks gems and wants to buy some.
    virtual void PVPGoShop() {}
};

}  // namespace game
