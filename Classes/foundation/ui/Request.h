// A request as screens make it: the waiting view, the retry box, and the codes that mean the same everywhere.
#pragma once

#include <functional>
#include <string>

#include "Classes/foundation/net/GenenalUpdate.h"

namespace game {

/// A parsed reply. `reply["gold"].toInt()` reads a member.
class Reply {
public:
    /// The code of a reply whose "result" is missing or no number.
    static constexpr int kNoCode = -9999;

    explicit Reply(HttpResponse& response);

    const Json& value() const { return value_; }
    const Json& operator[](std::string_view member) const { return value_[member]; }
    /// The transfer failed, or the body is unreadable or 0.
    bool isEmpty() const { return isEmptyValue(value_); }
    /// "result", whether it came as text or as a number.
    int code() const;
    std::string codeText() const { return value_["result"].toString(); }
    bool succeeded() const { return code() == result::kSuccess; }
    /// The text of "s_Tips3" with the code behind it, for a code that the screen does not know.
    std::string unknownCodeMessage() const;
    /// Opens the box that sends the request again.
    void offerRetry() const;

private:
    Ptr<HttpResponse> response_;
    Json value_;
};

enum class SessionNotice {
    None,
    NotLoggedIn,     ///< "s_Tips1"
    Ended,           ///< "s_Tips2"
    EndedElsewhere,  ///< "s_Tips2", and "s_Tips4" on a new line
};

/// What happens on "1" or "4".
struct OnSessionLost {
    enum How {
        AskHandler,     ///< The code goes to the handler like any other.
        Leave,          ///< To the login scene at once; the notice shows there.
        TellThenLeave,  ///< The notice first; its button leads to the login scene.
        Tell,           ///< The notice only.
    };

    How how = AskHandler;
    SessionNotice notice = SessionNotice::None;
};

/// How a screen treats what all replies share. Screens name only where they differ: `{.refreshAwards = true}`.
struct ReplyRules {
    OnSessionLost notLoggedIn{OnSessionLost::Leave, SessionNotice::None};
    OnSessionLost sessionEnded{OnSessionLost::Leave, SessionNotice::EndedElsewhere};
    /// Whether "3" opens the retry box, and whether an empty reply does; otherwise they go to the handler.
    bool retryOnServerFailure = true;
    bool retryWhenEmpty = true;
    bool waitingView = true;
    /// Asks for the award counters after every reply, whatever it says.
    bool refreshAwards = false;
};

/// For endpoints whose "1", "3" and "4" mean things of their own, and those whose "result" is not read.
inline constexpr ReplyRules kOwnCodes{.notLoggedIn = {}, .sessionEnded = {}, .retryOnServerFailure = false};
/// Leaves at once, with a notice for "1" too.
inline constexpr ReplyRules kLeaveWithNotice{.notLoggedIn = {OnSessionLost::Leave, SessionNotice::NotLoggedIn}};
inline constexpr ReplyRules kTellThenLeave{
    .notLoggedIn = {OnSessionLost::TellThenLeave, SessionNotice::NotLoggedIn},
    .sessionEnded = {OnSessionLost::TellThenLeave, SessionNotice::EndedElsewhere}};

using ReplyHandler = std::function<void(const Reply& reply)>;

/// The handler gets the replies that the rules have not dealt with. `target` lives until then.
void post(Ref* target, const Endpoint& endpoint, std::string body, ReplyHandler handler, const ReplyRules& rules = {});

std::string sessionMessage(SessionNotice notice);
/// Empties the texture cache and goes to the login scene, where the notice shows.
void leaveForLogin(SessionNotice notice = SessionNotice::None);

}  // namespace game
