/*
 * Runs an HTTP server on its own threads and lets a test control it. For a request, serve() notes
 * what came, wakes whoever waits in received(), and takes the next queued answer. The mutex guards
 * the queue, the notes and the closing flag, which the test's thread and the server's threads
 * share. One condition variable announces both new requests and closing, so waiters check their
 * own condition again after waking.
 */
#include "tests/engine/net/ScriptedServer.h"

#include <httplib.h>

#include "engine/core/Scheduler.h"
#include "engine/core/Text.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace {

constexpr std::chrono::seconds kPatience{20};

}  // namespace

struct ScriptedServer::State {
    // Runs on a server thread. The lock is held throughout, except while waiting, so noting a
    // request and taking its answer are one step and answers go out in the order of arrival.
    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.path, request.body, request.get_header_value("Cookie"), request.remote_port});
        changed.notify_all();
        // The default answer: the path as body and status 200.
        Answer answer{request.path};
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        // Waiting gives up the mutex, so other requests and the test itself can go on.
        if (answer.hangs) changed.wait(lock, [this] { return closing; });
        if (!answer.setCookie.empty()) response.set_header("Set-Cookie", answer.setCookie);
        response.status = answer.status;
        if (answer.piece == 0) return response.set_content(answer.body, "text/plain");
        // The pieces are sent after this method has returned, so the body needs an owner that
        // lives on in the provider.
        const auto body = std::make_shared<const std::string>(std::move(answer.body));
        // Called again and again with the offset reached so far and the length still to go; the
        // smaller of length and piece keeps the last piece within the body. A body of 15,000 in
        // pieces of 1,500 takes ten calls. Closing cuts the pause short and ends the transfer.
        response.set_content_provider(body->size(), "text/plain",
                                      [this, body, piece = answer.piece, every = answer.every](
                                          std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                          std::unique_lock lock(mutex);
                                          if (changed.wait_for(lock, every, [this] { return closing; })) return false;
                                          return sink.write(body->data() + offset, std::min(length, piece));
                                      });
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Answer> answers;
    std::vector<Received> requests;
    bool closing = false;
};

ScriptedServer::ScriptedServer() : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    const httplib::Server::Handler handler = std::bind_front(&State::serve, state_.get());
    // The limit on requests per connection is raised so that the server does not end a kept
    // connection in the middle of a test.
    server.Get(".*", handler).Post(".*", handler).set_tcp_nodelay(true).set_keep_alive_max_count(1000);
    // Takes any free port, so tests can run side by side. Binding before the thread starts makes
    // the port known at once.
    state_->port = server.bind_to_any_port("127.0.0.1");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is not running yet cannot be stopped.
    while (!server.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    HttpClient::releaseShare();  // The server would wait for its kept connection.
    {
        // Answers held back have to be let go before the server stops, or joining would wait for
        // them without end. The lock ends with this block, because those threads need the mutex to
        // finish.
        const std::lock_guard lock(state_->mutex);
        state_->closing = true;
        state_->changed.notify_all();
    }
    state_->server.stop();
    state_->thread.join();
}

std::string ScriptedServer::url() const { return format("http://127.0.0.1:{}/", state_->port); }

void ScriptedServer::answerNext(Answer answer) {
    const std::lock_guard lock(state_->mutex);
    state_->answers.push_back(std::move(answer));
}

// Gives up after kPatience and returns what has come by then, so a caller has to check the count.
// The result is a copy, which later requests do not change.
std::vector<ScriptedServer::Received> ScriptedServer::received(std::size_t count) {
    std::unique_lock lock(state_->mutex);
    state_->changed.wait_for(lock, kPatience, [&] { return state_->requests.size() >= count; });
    return state_->requests;
}

// A wait also ends the loop when no reply comes within kPatience, so a test then fails at its own
// checks instead of hanging.
void deliverAllReplies() {
    while (HttpClient::share().waitForReply(kPatience)) Scheduler::main().update(0);
}

}  // namespace engine
