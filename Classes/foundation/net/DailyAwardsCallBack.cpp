/*
 * Posts a request for the award counters and copies a successful reply into the hero and the
 * global schedule. refresh() sends it with the shared instance as target,
 * UpdateDailyAwardsComplete() sorts the reply by its result code, and store() does the writing.
 * The shared instance is released once a reply has been handled.
 */
#include "Classes/foundation/net/DailyAwardsCallBack.h"

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/net/GenenalUpdate.h"
#include "Classes/foundation/net/GlobalSchedule.h"
#include "Classes/foundation/ui/Request.h"

namespace game {

void DailyAwardsCallBack::refresh() {
    DailyAwardsCallBack* target = &shareDailyAwards();
    GenenalUpdate::sendRequest(GenenalUpdate::getRequestData_DeviceID(), endpoint::kDayAwardNum, target,
                               [target](HttpResponse& response) { target->UpdateDailyAwardsComplete(response); });
}

// Does not look at "result", so the caller has to check for success first. It needs no instance.
void DailyAwardsCallBack::store(const Json& reply) {
    log("更新奖励");
    // The key has to keep the reply's spelling, "resert".
    hero().towerReset = reply["resert"].toInt();
    hero().setAwardCounts(reply["award"]);
    hero().towerSweeps = reply["t_r"].toInt();
    hero().mapSweeps = reply["m_r"].toInt();
    GlobalSchedule::share().awardCountdown = reply["time"].toInt();
}

void DailyAwardsCallBack::UpdateDailyAwardsComplete(const HttpResponse& response) {
    const Json reply = GenenalUpdate::getValueFromData(response);
    if (isEmptyValue(reply)) log("网络不给力，刷新日常奖励失败！！！");
    switch (reply["result"].toInt()) {
        case result::kNotLoggedIn: leaveForLogin(SessionNotice::NotLoggedIn); break;
        case result::kSessionEnded: leaveForLogin(SessionNotice::EndedElsewhere); break;
        case result::kServerFailed: log("更新奖励服务器返回失败,重新更新"); break;
        case result::kSuccess: store(reply); break;
        default: break;
    }
    // Comes last and runs for every result, since `this` is the shared instance being given up.
    releaseShare();
}

}  // namespace game
