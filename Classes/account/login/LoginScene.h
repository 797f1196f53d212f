// The scene in which the player logs in.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class LoginScene : public Screen {
public:
    static Ptr<Scene> scene() {  // TODO
        auto result = make<Scene>();
        result->add(make<LoginScene>());
        return result;
    }
};

}  // namespace game
