// Blocking HTTP transfers on libcurl, one at a time, over connections that are kept.
#pragma once

#include <atomic>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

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

    HttpResult perform(const HttpMessage& message);
    /// From any thread: the running transfer and all later ones fail at once.
    void abort();

private:
    /// Runs the transfer to its end and returns what went wrong, if anything.
    std::string run(void* transfer);

    void* connections_;
    std::atomic<bool> aborted_ = false;
};

}  // namespace engine
