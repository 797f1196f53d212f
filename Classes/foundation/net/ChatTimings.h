// The waits of the chat connection, in real time. Tests shorten them.
#pragma once

#include <chrono>

namespace game {

struct ChatTimings {
    std::chrono::milliseconds connectRetry{100};
    std::chrono::milliseconds authorizationRetry{5'000};
    std::chrono::milliseconds keepAlive{25'000};
};

}  // namespace game
