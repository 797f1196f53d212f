/*
 * Posts this build's version, the device and the saved login to the version server, and acts on
 * the "result" of the reply. VersionCheckInit sends at once and starts a timer that sends again
 * until a reply carries a result. Each reply passes through onHttpRequestCompleted, which shows a
 * box, asks again or ends the check by setting `answered_`. Several requests may be under way
 * together, so that flag also makes later replies count for nothing.
 */
#include "Classes/foundation/app/VersionCheck.h"

#include "Classes/foundation/app/DeviceData.h"
#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/app/SavedAccount.h"
#include "Classes/foundation/net/FormBody.h"
#include "Classes/foundation/net/Redaction.h"
#include "Classes/foundation/net/ServerList.h"
#include "engine/net/HttpClient.h"

namespace game {
namespace {

// The timer doesn't wait for a reply, so a slow server can have more than one request to answer.
constexpr float kResendSeconds = 2;
constexpr int kBoxZ = 10;

// Any other "result" is the address of a newer build.
constexpr std::string_view kMayPlay = "1";
constexpr std::string_view kAskAgain = "2";

}  // namespace

void VersionCheck::VersionCheckInit(VersionCheckDelegate* delegate) {
    delegate_ = weakOwner(delegate);
    sendVerfyRequest();
    schedule(&VersionCheck::getSenondVerfyRequest, kResendSeconds);
}

void VersionCheck::sendVerfyRequest() {
    const DeviceData& device = DeviceData::share();
    const auto request = make<HttpRequest>();
    request->method = HttpMessage::Method::Post;
    request->url = ServerList::getVerfyVersionURL();
    request->body = formBody({{"AppID", device.appId},
                              {"curversion", device.appVersion},
                              {"platform", kPlatform},
                              {"DeviceID", device.deviceId},
                              {"username", savedAccount::name()},
                              {"password", savedAccount::password()},
                              {"lan", YLocalizedStringGetter::share().getLocalizedStr()}});
    request->tag = "AutoLogin";
    request->target = this;
    request->handler = [this](HttpResponse& response) { onHttpRequestCompleted(response); };
    log("{}", redactedBody(request->body));
    HttpClient::share().send(request);
}

void VersionCheck::getSenondVerfyRequest() {
    if (answered_) return unschedule(&VersionCheck::getSenondVerfyRequest);
    sendVerfyRequest();
}

void VersionCheck::onHttpRequestCompleted(const HttpResponse& response) {
    if (answered_) return;

    Json reply;
    if (response.succeeded) {
        log("{}", redactedReply(response.body));
        reply = Json::parse(response.body).value_or(Json());
    }
    const std::string& result = reply["result"].asString();
    // A failed request or a body that doesn't parse leaves `reply` empty and ends here as well.
    // The timer isn't stopped, so asking goes on behind the box.
    if (result.empty()) return showBox("F_wlbgl", "s_cs");

    unschedule(&VersionCheck::getSenondVerfyRequest);
    // The timer is already stopped here, so "2" leads to a single new request. If that one fails,
    // only the box's button asks again.
    if (result == kAskAgain) return sendVerfyRequest();

    answered_ = true;
    if (result == kMayPlay) return accept(reply);
    newVersionAddress_ = result;
    showBox("Msg_bbgd", "L_gx");
}

// Fills the server list and the saved account before it calls the delegate, which may read both as
// soon as it continues.
void VersionCheck::accept(const Json& reply) {
    ServerList& servers = ServerList::share();
    servers.downip = reply["downip"].toString();
    servers.bing = reply["bing"].toString();
    servers.code = reply["code"].asBool();
    servers.serverid = reply["serverid"].toString();

    // The server has the last word on the saved account: a reply without one blanks it.
    const Json& account = reply["auto"];
    savedAccount::save(account["acc"].toString(), account["pwd"].toString());
    savedAccount::setNickname(account["name"].toString());
    savedAccount::setLevel(account["lv"].toString());

    // A box from an earlier failed try may still be showing.
    dismiss(box_);
    if (delegate_) delegate_->continueGameForVerfyVersion();
}

void VersionCheck::showBox(const char* messageKey, const char* buttonKey) {
    // Failed tries can follow one another every two seconds, so the old box goes first and they
    // never pile up.
    dismiss(box_);
    box_ = add(AlertBox::create(), kBoxZ);
    box_->initWithString(this, text(messageKey), false, text(buttonKey), text("L_qx"));
}

// The acting button of both boxes, while YesButtonSelected merely closes them. An empty address
// means that the box reported a failure, so the request is sent again; otherwise the newer build's
// address is opened.
void VersionCheck::NoButtonSelected() {
    dismiss(box_);
    if (newVersionAddress_.empty()) return sendVerfyRequest();
    PlatformOperation::openUrl(newVersionAddress_);
}

}  // namespace game
