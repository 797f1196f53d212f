/*
 * Sends the mail screens' requests and lays out the sheet. A reply with the server-failure code
 * leads to an offer to retry and does not reach the caller's handler. Other replies are passed on,
 * refusals included, so a handler still has to check for success.
 */
#include "Classes/social/mail/MailScreen.h"

namespace game {

void MailScreen::request(Request type, const std::string& id, const std::string& content, ReplyHandler handler) {
    const auto answered = [handler = std::move(handler)](const Reply& reply) {
        if (reply.code() == result::kServerFailed) {
            log("处理好友服务器返回失败,重新更新");
            reply.offerRetry();
        } else if (handler) {
            handler(reply);
        }
    };
    post(endpoint::kMessageManage,
         GenenalUpdate::getRequestData_UpdateHandleMessage(static_cast<int>(type), id, content, id), answered,
         {.notLoggedIn = {}, .retryOnServerFailure = false, .waitingView = type != Request::MarkRead});
}

Sprite& MailScreen::addSheet(float lower) {
    return *add(sprite("editMSGbg.png")).at(visible().centre() - Point(0.5f * unit().width, lower));
}

Rect MailScreen::textArea(const Node& sheet) {
    const Size box(0.787f * sheet.width(), 0.67f * sheet.height());
    // The box is centred on 49% of the width: on a sheet 1000 wide it runs from 96.5 to 883.5.
    return {sheet.size().at(0.49f, 0.37f) - box.at(0.5f, 0.5f), box};
}

}  // namespace game
