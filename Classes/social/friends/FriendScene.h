// The friends scene: the list, requests, mail, gifts and lent cards.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class FriendScene : public Screen {
public:
    static Ptr<Scene> scene() {
        auto scene = make<Scene>();
        scene->add(create());
        return scene;
    }
    static Ptr<FriendScene> create() {
        auto layer = make<FriendScene>();
        live_ = layer;
        return layer;  // TODO
    }
    /// The live one, or null.
    static FriendScene* shareFriendScene() { return live_; }

private:
    inline static Weak<FriendScene> live_;
};

}  // namespace game
