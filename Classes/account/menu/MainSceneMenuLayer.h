// The system menu: account, settings, sharing, customer service, guide, album and log-out.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class SceneFrameViewLayer;

class MainSceneMenuLayer : public Screen {
public:
    static Ptr<MainSceneMenuLayer> create() { return make<MainSceneMenuLayer>(); }

    void initMainSceneMenuLayer(SceneFrameViewLayer* /*bar*/) {}  // TODO
};

}  // namespace game
