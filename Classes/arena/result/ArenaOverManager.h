// Takes the reply to an arena fight's upload and shows the result on the battle scene.
#pragma once

#include "Classes/foundation/Engine.h"

namespace game {

class ArenaOverManager : public Ref {
public:
    static Ptr<ArenaOverManager> shareArenaOverManager() { return make<ArenaOverManager>(); }  // TODO

    /// The parsed reply of "arenaOver_.php".
    void UpdateArenaOverGetComplete(const Json& /*reply*/) {}  // TODO
};

}  // namespace game
