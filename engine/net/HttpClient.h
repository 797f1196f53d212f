// Runs requests on one worker thread, in the order of sending, and hands the main thread one reply a frame.
#pragma once

#include <chrono>
#include <deque>
#include <memory>

#include "engine/core/Singleton.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransport.h"

namespace engine {

class HttpWorker;

/// Main thread only. Releasing it abandons what is in flight: no handler runs, and it does not wait.
class HttpClient : public Ref, public Singleton<HttpClient> {
public:
    HttpClient();
    ~HttpClient() override;

    /// The handler runs in a later frame of the main scheduler. A request may be sent any number of times.
    void send(Ptr<HttpRequest> request);

    /// For the requests sent from now on.
    void setPatience(const HttpPatience& patience) { patience_ = patience; }

    /// Requests whose handlers have not run yet, whether or not their replies have come.
    int requestsInFlight() const { return static_cast<int>(inFlight_.size()); }
    /// Replies that have come and wait for their frame.
    int repliesWaiting() const;
    /// Blocks until a reply waits. False at once when nothing is in flight, and when the time runs out.
    bool waitForReply(std::chrono::milliseconds timeout);

private:
    void deliverOneReply();

    HttpPatience patience_;
    std::deque<Ptr<HttpRequest>> inFlight_;
    std::unique_ptr<HttpWorker> worker_;
};

}  // namespace engine
