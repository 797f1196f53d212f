/*
 * Sends requests and sorts their replies before a screen sees them. `post` wraps the handler in a
 * function that first takes the waiting view down, then lets `applyRules` deal with empty replies
 * and the shared codes. The handler gets what the rules leave over. A lost session ends in a
 * notice, a change to the login scene or both, as the rule says.
 */
#include "Classes/foundation/ui/Request.h"

#include "Classes/foundation/net/DailyAwardsCallBack.h"
#include "Classes/foundation/ui/AlterBoxCallBack.h"
#include "Classes/foundation/ui/CutomWaitingView.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {
namespace {

/// In the screen's own box where the target has one, else on the scene.
void tell(Ref* target, const std::string& message, Callback then) {
    // A null target, one that is not a screen and a screen that is not running all end up with the
    // box on the scene.
    auto* screen = dynamic_cast<Screen*>(target);
    if (screen && screen->isRunning()) return screen->tell(message, std::move(then));
    auto box = AlterBoxCallBack::create(std::move(then));
    box->initWithString(message, false, text("L_define"), {}, 24);
    director().nextScene()->add(box, GeneralMethod::kNoticeZ);
}

/// False when the rule leaves the code to the handler.
bool loseSession(Ref* target, OnSessionLost rule) {
    switch (rule.how) {
        case OnSessionLost::AskHandler: return false;
        case OnSessionLost::Leave: leaveForLogin(rule.notice); break;
        // The box has already shown the notice, so `leaveForLogin` is called without one.
        case OnSessionLost::TellThenLeave: tell(target, sessionMessage(rule.notice), [] { leaveForLogin(); }); break;
        case OnSessionLost::Tell: tell(target, sessionMessage(rule.notice), {}); break;
    }
    return true;
}

// True means that the reply is dealt with and must not reach the handler. Emptiness is checked
// first, since an empty reply has no code to switch on.
bool applyRules(Ref* target, const Reply& reply, const ReplyRules& rules) {
    if (reply.isEmpty()) {
        if (rules.retryWhenEmpty) reply.offerRetry();
        return rules.retryWhenEmpty;
    }
    switch (reply.code()) {
        case result::kNotLoggedIn:
            if (rules.notLoggedIn.how == OnSessionLost::Leave) log("没有登陆,跳转到登陆界面");
            return loseSession(target, rules.notLoggedIn);
        case result::kSessionEnded: return loseSession(target, rules.sessionEnded);
        case result::kServerFailed:
            if (!rules.retryOnServerFailure) return false;
            log("更新奖励服务器返回失败,重新更新");
            reply.offerRetry();
            return true;
        default: return false;
    }
}

}  // namespace

// Holds on to the response as well as the parsed value, because `offerRetry` needs it.
Reply::Reply(HttpResponse& response) : response_(&response), value_(GenenalUpdate::getValueFromData(response)) {}

int Reply::code() const {
    // The number has to turn back into the same text to count. "4" gives 4, while "04", "4x" and a
    // missing result give `kNoCode` and so cannot pass for a real code.
    const std::string digits = codeText();
    const int number = toInt(digits);
    return std::to_string(number) == digits ? number : kNoCode;
}

std::string Reply::unknownCodeMessage() const { return text("s_Tips3") + codeText(); }

void Reply::offerRetry() const { GeneralMethod::createAlterBoxTryAgainServer(*response_); }

void post(Ref* target, const Endpoint& endpoint, std::string body, ReplyHandler handler, const ReplyRules& rules) {
    // `rules` is copied into the function, so the caller's may be a temporary. `first` lives on
    // between calls: with `waitingView` off, the first reply leaves the waiting view alone and the
    // reply to a repeated request takes it down.
    auto received = [target, rules, handler = std::move(handler), first = true](HttpResponse& response) mutable {
        const Reply reply(response);
        // Sending again from the retry box always shows the waiting view.
        if (!std::exchange(first, false) || rules.waitingView) CutomWaitingView::DeleteWaitingAction();
        if (rules.refreshAwards) DailyAwardsCallBack::refresh();
        // An empty handler is allowed; the reply is then dropped.
        if (!applyRules(target, reply, rules) && handler) handler(reply);
    };
    GenenalUpdate::sendRequest(std::move(body), endpoint, target, std::move(received));
    if (rules.waitingView) CutomWaitingView::CreateWaitingAction();
}

std::string sessionMessage(SessionNotice notice) {
    switch (notice) {
        case SessionNotice::NotLoggedIn: return text("s_Tips1");
        case SessionNotice::Ended: return text("s_Tips2");
        case SessionNotice::EndedElsewhere: return text("s_Tips2") + "\n" + text("s_Tips4");
        case SessionNotice::None: break;
    }
    return {};
}

void leaveForLogin(SessionNotice notice) {
    GeneralMethod::backLoginScene();
    if (notice != SessionNotice::None) GeneralMethod::showNotice(sessionMessage(notice));
}

}  // namespace game
