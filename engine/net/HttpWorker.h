// The thread behind HttpClient. It sees only copies of plain values, never a counted object.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/HttpTransport.h"

namespace engine {

class HttpWorker {
public:
    HttpWorker();
    /// Breaks off the running transfer.
    ~HttpWorker();

    void enqueue(HttpMessage message, HttpPatience patience);
    /// Results come in the order of their messages.
    std::optional<HttpResult> takeResult();
    int resultsWaiting() const;
    bool waitForResult(std::chrono::milliseconds timeout);

private:
    struct Job {
        HttpMessage message;
        HttpPatience patience;
    };

    void run();

    HttpTransport transport_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::deque<HttpResult> results_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
