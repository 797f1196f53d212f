/*
 * Asks the server for the current stamina and copies the answer into the hero and the global
 * schedule. refresh() posts with the shared instance as target, and UpdateFatigueComplete() acts
 * on the result code, then releases that instance whatever the outcome.
 */
#include "Classes/foundation/net/FatigueCallBack.h"

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/net/GenenalUpdate.h"
#include "Classes/foundation/net/GlobalSchedule.h"
#include "Classes/foundation/ui/Request.h"

namespace game {

void FatigueCallBack::refresh() {
    FatigueCallBack* target = &shareFatigue();
    GenenalUpdate::sendRequest(GenenalUpdate::getRequestData_UpdateFatigue(0, 0), endpoint::kUpdateHeroStamina, target,
                               [target](HttpResponse& response) { target->UpdateFatigueComplete(response); });
}

void FatigueCallBack::UpdateFatigueComplete(const HttpResponse& response) {
    const Json reply = GenenalUpdate::getValueFromData(response);
    // An empty reply is the number 0 and has no "result" to read, so it is handled as
    // kServerFailed. Both cases only log, and the old stamina stays.
    switch (isEmptyValue(reply) ? result::kServerFailed : reply["result"].toInt()) {
        case result::kNotLoggedIn:
            log("没有登陆,跳转到登陆界面");
            leaveForLogin(SessionNotice::NotLoggedIn);
            break;
        case result::kSessionEnded: leaveForLogin(SessionNotice::EndedElsewhere); break;
        case result::kServerFailed: log("网络不给力，刷新体力失败！！！"); break;
        case result::kSuccess:
            log("体力服务器返回成功");
            hero().stamina = reply["curstamina"].toInt();
            hero().extraStamina = reply["addstamina"].toInt();
            // The countdown belongs to the schedule, not to the hero, and is replaced together
            // with the stamina it goes with.
            GlobalSchedule::share().staminaCountdown = reply["time"].toInt();
            break;
        default: break;
    }
    releaseShare();
}

}  // namespace game
