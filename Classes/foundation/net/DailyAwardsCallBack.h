// Fetches the award counters and writes them into the profile.
#pragma once

#include "Classes/foundation/Engine.h"
#include "engine/net/HttpRequest.h"

namespace game {

class DailyAwardsCallBack : public Ref, public Singleton<DailyAwardsCallBack> {
public:
    static DailyAwardsCallBack& shareDailyAwards() { return share(); }

    /// Posts the request, without a waiting view. Screens call it after anything that may complete a task.
    static void refresh();
    /// Takes over the counters of a successful reply.
    static void store(const Json& reply);

    void UpdateDailyAwardsComplete(const HttpResponse& response);
};

}  // namespace game
