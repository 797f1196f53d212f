// The world boss, which all players fight together.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class WorldBoss : public Screen {
public:
    static Ptr<Scene> scene() {
        auto scene = make<Scene>();
        scene->add(create());
        return scene;
    }
    static Ptr<WorldBoss> create() { return make<WorldBoss>(); }  // TODO
};

}  // namespace game
