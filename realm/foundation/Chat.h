#pragma once

namespace realm {

class Rules;

/// Public chat, private chat and broadcasts. A keepalive needs no answer, and so no command.
void installChat(Rules& rules);

}  // namespace realm
