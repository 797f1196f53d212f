// What the battle controller reports to its scene.
#pragma once

#include "Classes/foundation/Engine.h"

namespace game {

class GameLayerDelegate {
public:
    virtual ~GameLayerDelegate() = default;
    /// `reply` is the server's, or the empty value when nothing was uploaded.
    virtual void GoGameOver(bool /*won*/, const Json& /*reply*/) {}
    /// The scripted first battle is over.
    virtual void HelpBackMapLayer() {}
    /// The battle has ended without a result to show.
    virtual void leaveBattle() {}
};

}  // namespace game
