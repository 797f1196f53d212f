#include "Classes/shop/purchase/Verification.h"

#include "Classes/foundation/net/DailyAwardsCallBack.h"
#include "Classes/foundation/ui/Screen.h"
#include "Classes/shop/purchase/CheckIAPData.h"

namespace game {
namespace {

/// Without a session, or when it fails, the server has not looked at the receipt: the next login sends it again.
bool wasJudged(const Reply& reply) {
    const int code = reply.code();
    return code != result::kNotLoggedIn && code != result::kSessionEnded && code != result::kServerFailed;
}

/// The reply has totals, so a receipt that is verified twice credits nothing twice.
void takeOverTotals(const Reply& reply) {
    Hero& player = hero();
    player.mapSweepLimit = reply["task"].toInt();
    player.towerSweepLimit = reply["tower"].toInt();
    player.vipLevel = reply["Vlevel"].toInt();
    player.vipCurExp = reply["curExp"].toInt();
    player.vipNeedExp = reply["needExp"].toInt();
    player.gems = reply["gem"].toInt();
    player.staminaTimes = reply["times"].toInt();
    player.firstPurchase = reply["first"].asBool();
}

}  // namespace

void verifyPurchase(Ref* target, std::string_view receipt, std::string_view signature, ReplyHandler answered) {
    auto received = [answered = std::move(answered)](const Reply& reply) {
        if (wasJudged(reply)) CheckIAPData::removeReceiptData();
        if (reply.code() == kPurchaseVerified) {
            takeOverTotals(reply);
            DailyAwardsCallBack::refresh();
        }
        answered(reply);
    };
    post(target, endpoint::kIapVerify, GenenalUpdate::getRequestData_CheckBuyIAP(receipt, signature),
         std::move(received), kOwnCodes);
}

}  // namespace game
