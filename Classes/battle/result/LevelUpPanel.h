// The panel that compares the player's values before and after a new level.
#pragma once

#include "Classes/foundation/ui/Widgets.h"

namespace game {

struct LevelUp;

class LevelUpPanel : public Layer {
public:
    LevelUpPanel(const LevelUp& before, Callback share, Callback back);
};

}  // namespace game
