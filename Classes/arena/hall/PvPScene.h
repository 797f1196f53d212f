// The player-versus-player scene: the hall, the ladder and the arena.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class PvPScene : public Screen {
public:
    static Ptr<Scene> scene() {
        auto scene = make<Scene>();
        scene->add(create());
        return scene;
    }
    static Ptr<PvPScene> create() {
        auto layer = make<PvPScene>();
        live_ = layer;
        return layer;  // TODO
    }
    /// The live one, or null.
    static PvPScene* sharePvPScene() { return live_; }

private:
    inline static Weak<PvPScene> live_;
};

}  // namespace game
