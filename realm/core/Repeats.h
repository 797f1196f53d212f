// Makes it safe to send a request again after its reply was lost.
//
// The client gives every request an "Idempotency-Key" header that only a re-send shares. It sends again in two ways:
// its transfer library at once, when a kept connection dies without an answer, and the retry box, as late as the
// player likes to press it. That box covers the screen and takes every touch, and a login replaces the scene that
// holds it, so a re-send comes in the session of the first request, after at most a few others to the same endpoint
// that timers made. So the realm keeps the latest replies of each player and endpoint until the player logs in again.
// A reply is stored in the request's own transaction; a refusal changes nothing and is not stored.
#pragma once

#include <functional>
#include <string_view>

#include "realm/core/Reply.h"

namespace realm {

class Request;
class Rules;

namespace repeats {

/// How many replies are kept for each player and endpoint.
constexpr int kKeptReplies = 32;

void install(Rules& rules);

/// What `handler` answers, or answered when this key came before. Without a key or a session it always runs.
Reply answerOnce(Request& request, std::string_view endpoint, std::string_view key,
                 const std::function<Reply(Request&)>& handler);

}  // namespace repeats
}  // namespace realm
