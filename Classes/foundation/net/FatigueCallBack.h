// Fetches the player's stamina and writes it into the profile.
#pragma once

#include "Classes/foundation/Engine.h"
#include "engine/net/HttpRequest.h"

namespace game {

class FatigueCallBack : public Ref, public Singleton<FatigueCallBack> {
public:
    static FatigueCallBack& shareFatigue() { return share(); }

    /// Posts the request, without a waiting view.
    static void refresh();

    void UpdateFatigueComplete(const HttpResponse& response);
};

}  // namespace game
