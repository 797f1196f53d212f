// The battle controller: it sets a battle up, shows what the round machine reports, and uploads the result.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

/// The cards' sprites (`Card::atkSprite`) are children of the board; the portraits are `hero().portrait` and
/// `enemy().portrait`.
class GameLayer : public Screen {
public:
    /// Of the child "battleUI.png".
    static constexpr int kBoardTag = 4317;

    /// The running controller, or null.
    static GameLayer* showLayer() { return running_; }

    Sprite* board() const { return childByTag<Sprite>(kBoardTag); }

private:
    inline static Weak<GameLayer> running_;
};

}  // namespace game
