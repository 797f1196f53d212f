/*
 * Posts requests, repeats failed ones and parses replies. Both sendRequest() forms end in one
 * HttpRequest, which reSendRequest() can send again unchanged. getValueFromData() also records
 * whether the server refused, for checkSeverAvailable() to report until the next reply is parsed.
 */
#include "Classes/foundation/net/GenenalUpdate.h"

#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/net/Redaction.h"
#include "Classes/foundation/ui/CutomWaitingView.h"
#include "engine/net/HttpClient.h"

namespace game {

void GenenalUpdate::sendRequest(std::string body, const Endpoint& endpoint, Ref* target, HttpHandler handler) {
    const bool saveCookie = endpoint.cookie == Endpoint::Cookie::Saves;
    // The address is settled here, so a repeated request goes to the same server even if the
    // choice has changed since.
    sendRequest(std::move(body), endpoint.url(), target, std::move(handler), saveCookie);
}

void GenenalUpdate::sendRequest(std::string body, std::string url, Ref* target, HttpHandler handler, bool saveCookie) {
    // Has to come before the body is moved into the request.
    log("请求服务器( :{} )", redactedBody(body));
    const auto request = make<HttpRequest>();
    request->method = HttpRequest::Method::Post;
    request->url = std::move(url);
    request->body = std::move(body);
    (saveCookie ? request->cookieJar : request->cookieFile) = PlatformOperation::getFilePath() + "/user.cookie";
    request->target = target;
    request->handler = std::move(handler);
    HttpClient::share().send(request);
}

void GenenalUpdate::reSendRequest(const HttpResponse& failed) {
    // Showing the view may remove the box that holds the response.
    const Ptr<HttpRequest> request = failed.request;
    CutomWaitingView::CreateWaitingAction();
    HttpClient::share().send(request);
    log("重新发送：{}", redactedBody(request->body));
}

Json GenenalUpdate::getValueFromData(const HttpResponse& response) {
    Json empty = 0;
    // Stays true when the transfer fails or the body does not parse. Only a body that parses to
    // the number 0 makes it false; "null" does not.
    shareUpdate().isSeverAvailable_ = true;
    if (!response.succeeded) return empty;
    if (logEnabled()) logLine(redactedReply(response.body));
    const std::optional<Json> value = Json::parse(response.body);
    if (!value) return empty;
    shareUpdate().isSeverAvailable_ = !isEmptyValue(*value);
    return *value;
}

}  // namespace game
