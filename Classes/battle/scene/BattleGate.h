// Starts a battle once the skill sheets are loaded and the opponent is known, whichever comes second.
#pragma once

#include <functional>

#include "Classes/foundation/Engine.h"

namespace engine {
class Node;
}

namespace game {

/// A member of every screen that starts battles:
///
///     gate_.preload(*this, [this] { startBattle(); });  // sets GameScene's parameters and replaces the scene
///     post(endpoint, body, [this](const Reply& reply) { enemy().fillFromStageReply(...); gate_.dataReady(); });
class BattleGate {
public:
    BattleGate();
    ~BattleGate();

    /// Adds the preloader to the screen and forgets any earlier attempt. `start` runs at most once.
    void preload(Node& screen, std::function<void()> start);
    /// The opponent record is filled. Does nothing without an attempt under way.
    void dataReady();
    /// Gives the attempt up.
    void cancel();

private:
    class Attempt;

    Weak<Attempt> attempt_;
};

}  // namespace game
