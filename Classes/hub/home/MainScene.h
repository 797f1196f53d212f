// The home scene: the game's hub, which opens one content screen at a time.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class MainScene : public Screen {
public:
    static Ptr<Scene> scene() {
        auto scene = make<Scene>();
        scene->add(create());
        return scene;
    }
    static Ptr<MainScene> create() {
        auto layer = make<MainScene>();
        live_ = layer;
        return layer;  // TODO
    }
    /// The live one, or null.
    static MainScene* shareMainScene() { return live_; }

private:
    inline static Weak<MainScene> live_;
};

}  // namespace game
