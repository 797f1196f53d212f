// Copies of requests and replies for the log, without passwords and session keys.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// A form body with the values of its secret pairs left out.
std::string redactedBody(std::string_view body);
/// A reply, well-formed or not, with the values of its members "key" and "pwd" left out at any depth.
std::string redactedReply(std::string_view reply);

}  // namespace game
