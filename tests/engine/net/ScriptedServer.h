// An HTTP server on loopback that notes what it is sent and answers what a test tells it to.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ScriptedServer {
public:
    struct Received {
        std::string method;
        std::string path;
        std::string body;
        std::string cookie;
        int clientPort = 0;
    };

    struct Answer {
        std::string body;
        int status = 200;
        std::string setCookie;
        /// Holds the answer back until the server is destroyed.
        bool hangs = false;
        /// When set, the body goes out this many bytes at a time, one piece each `every`.
        std::size_t piece = 0;
        std::chrono::milliseconds every{0};
    };

    ScriptedServer();
    ~ScriptedServer();

    /// Ends in "/".
    std::string url() const;
    /// Answers queue up. Without one, a request is answered with its path.
    void answerNext(Answer answer);
    /// Waits until at least `count` requests have come.
    std::vector<Received> received(std::size_t count = 0);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Runs frames of no length until every request in flight has been answered.
void deliverAllReplies();

}  // namespace engine
