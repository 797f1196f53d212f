// Makes it safe to send a request again after its reply was lost.
//
// The client gives every request an "Idempotency-Key" header that only a re-send shares. The realm keeps the last reply
// for each player and endpoint, so the requests that go on behind the retry box do not displace it. The reply is stored
// in the request's own transaction; a refusal changes nothing and is not stored.
#pragma once

#include <functional>
#include <string_view>

#include "realm/core/Reply.h"

namespace realm {

class Request;
class Rules;

namespace repeats {

void install(Rules& rules);

/// What `handler` answers, or answered when this key came before. Without a key or a session it always runs.
Reply answerOnce(Request& request, std::string_view endpoint, std::string_view key,
                 const std::function<Reply(Request&)>& handler);

}  // namespace repeats
}  // namespace realm
