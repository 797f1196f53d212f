// The strategy guide: a page of text, as high as it needs to be, for the system menu to scroll.
#pragma once

#include "Classes/foundation/Engine.h"
#include "engine/scene/Layer.h"

namespace game {

class GameRaidersLayer : public Layer {
public:
    static Ptr<GameRaidersLayer> create() { return make<GameRaidersLayer>(); }

    GameRaidersLayer();
};

}  // namespace game
