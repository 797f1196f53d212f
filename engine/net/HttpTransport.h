// Blocking HTTP transfers on libcurl, one at a time, over connections that are kept.
#pragma once

#include <atomic>
#include <chrono>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

/// How long a transfer may crawl. One that stays below the slowest speed for as long as a silent one may last fails
/// like a silent one: a trickle of a few bytes a second is cut off as soon as silence is, while the slowest honest
/// mobile line, at several kilobytes a second, never comes near it, and stretches of silence shorter than that are
/// lived through.
struct HttpPatience {
    std::chrono::seconds stalled{30};
    long slowestBytesPerSecond = 1024;
};

struct HttpResult {
    int status = 0;
    std::string body;
    /// Empty on success.
    std::string error;
};

class HttpTransport {
public:
    HttpTransport();
    ~HttpTransport();

    HttpResult perform(const HttpMessage& message, const HttpPatience& patience);
    /// From any thread: the running transfer and all later ones fail at once.
    void abort();

private:
    /// Runs the transfer to its end and returns what went wrong, if anything.
    std::string run(void* transfer);

    void* connections_;
    std::atomic<bool> aborted_ = false;
};

}  // namespace engine
