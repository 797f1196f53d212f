// The recharge tab: gems are paid for in the host's store, and credited once the game server has seen the receipt.
#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/net/CBase64.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/ui/CutomWaitingView.h"
#include "Classes/shop/common/ShopButtons.h"
#include "Classes/shop/purchase/CheckIAPData.h"
#include "Classes/shop/purchase/Verification.h"
#include "Classes/shop/store/ShopLayer.h"

namespace game {
namespace {

using host::PurchaseStatus;

constexpr float kPollSeconds = 0.1f;

bool hostHasStore() {
    const host::Host& host = PlatformOperation::host();
    // Both functions are needed, one to start a purchase and one to poll it. If either is missing,
    // the host counts as having no store.
    return host.sellPrudect && host.getPurchaseStatus;
}

}  // namespace

void ShopLayer::initShowRechargeData() {
    const auto listed = [this](const Reply& reply) {
        // A failed reply keeps the old rows and shows no message from here.
        if (reply.succeeded()) initTableView(Shop_Action::Recharge, reply["info"]);
    };
    post(endpoint::kIapProduct, GenenalUpdate::getRequestData_GetIapProductInfo(), listed, kOwnCodes);
}

void ShopLayer::buyGems(const Json& product) {
    // A product with days still running cannot be bought again: 0 passes, 1 stops here.
    if (product["day"].toInt() >= 1) return tell(text("Msg_shopTips"));
    if (!hostHasStore()) return tell(text("googlePay_status_2"));

    CutomWaitingView::CreateWaitingAction();
    schedule(&ShopLayer::checkConsumeStatus, kPollSeconds);
    ServerList& servers = ServerList::share();
    // The string must be renewed before the purchase starts. It travels with the order, and
    // sendBuyCheck later compares it with the order's developerPayload.
    servers.set_random_android_str();
    PlatformOperation::buyProductByProduct_ID(product["product_id"].toString(), servers.random_android_str);
}

void ShopLayer::checkConsumeStatus() {
    const PurchaseStatus status = PlatformOperation::getGooglePlayStatus();
    // Paid is not yet the end: polling goes on until the purchase is consumed or fails.
    if (status == PurchaseStatus::Pending || status == PurchaseStatus::Paid) return;
    CutomWaitingView::DeleteWaitingAction();
    // Polling stops before the status is handled. Otherwise the next poll, a tenth of a second
    // later, would handle the same result again.
    unschedule(&ShopLayer::checkConsumeStatus);

    switch (status) {
        // These two never had a connection to end.
        case PurchaseStatus::StoreMissing: return tell(text("googlePay_status_2"));
        case PurchaseStatus::StoreUnreachable: return tell(text("googlePay_status_3"));
        case PurchaseStatus::Failed: tell(text("googlePay_status_1")); break;
        // The purchase and its signature are read here, before the connection is disposed of
        // below.
        case PurchaseStatus::Consumed: sendBuyCheck(); break;
        default: break;
    }
    PlatformOperation::disposeGooglePlayConnect();
}

void ShopLayer::sendBuyCheck() {
    log("6 购买成功 消耗成功");
    const std::string purchase = PlatformOperation::getGooglePlayStr();
    const std::string signature = PlatformOperation::getGooglePlaySig();
    if (purchase.empty()) return log("无效订单");
    // Text that does not parse becomes an empty document, so the payload comparison decides about
    // it too.
    const Json data = Json::parse(purchase).value_or(Json());
    if (data["developerPayload"].asString() != ServerList::share().random_android_str) {
        return log("无效订单,字符串不匹配");
    }

    const std::string receipt = CBase64::Encode(purchase);
    // Written before the request goes out, so the record does not depend on a reply. The stored
    // and the sent receipt are the same encoded text.
    CheckIAPData::WriteReceiptData(receipt);
    verifyPurchase(this, receipt, CBase64::Encode(signature),
                   [this](const Reply& reply) { UpdateCheckBuyIAPComplete(reply); });
}

void ShopLayer::UpdateCheckBuyIAPComplete(const Reply& reply) {
    if (reply.code() == kPurchaseVerified) {
        vipButton_->refreshVIPPrivilege();
        // This redraws the hero's balances as they stand; nothing in this method sets them.
        refreshGoldAndStamina();
        refreshTableView(Shop_Action::Recharge, reply["info"]);
        // The shop does not keep what was paid.
        PlatformOperation::postPayNum(0);
        tell(text("Msg_czcg"));
    } else {
        // The code is added to the message, so that different failures can be told apart.
        tell(text("Msg_czsb") + reply.codeText());
    }
    refreshGems();
}

}  // namespace game
