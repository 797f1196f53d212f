// Takes the reply to an arena fight's upload and shows the result on the battle scene.
#pragma once

#include "Classes/foundation/Engine.h"

namespace game {

class Reply;

class ArenaOverManager : public Ref {
public:
    static Ptr<ArenaOverManager> shareArenaOverManager() { return make<ArenaOverManager>(); }  // TODO

    /// Gets every reply of "arenaOver_.php", an empty one too; the waiting view is gone by then.
    void UpdateArenaOverGetComplete(const Reply& /*reply*/) {}  // TODO
};

}  // namespace game
