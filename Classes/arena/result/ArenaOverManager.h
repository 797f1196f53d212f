// Takes the reply to an arena fight's upload and shows the result on the battle scene.
#pragma once

#include <vector>

#include "Classes/arena/result/ArenaReward.h"
#include "Classes/foundation/Engine.h"

namespace game {

class Reply;

class ArenaOverManager : public Ref {
public:
    /// It keeps no state, so each upload has its own, which lives as long as the request.
    static Ptr<ArenaOverManager> shareArenaOverManager() { return make<ArenaOverManager>(); }

    /// Gets every reply of "arenaOver_.php", an empty one too; the waiting view is gone by then.
    void UpdateArenaOverGetComplete(const Reply& reply);

    /// Reads the reply's "awardArray", and gives the player all of it at once.
    static std::vector<ArenaReward> getAwardArray(const Json& reply);
};

}  // namespace game
