/*
 * Matches replies to requests by order alone: send puts a copy of the message into the worker's
 * queue and the request at the back of inFlight_, and deliverOneReply gives the oldest result to
 * the request at the front. The worker yields one result for each message, so every enqueue needs
 * exactly one entry in inFlight_.
 */
#include "engine/net/HttpClient.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/net/HttpWorker.h"

namespace engine {
namespace {

/// Not from the game's random source, whose seed may repeat from run to run.
std::string newIdempotencyKey() {
    std::random_device source;
    return format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}  // namespace

HttpClient::HttpClient() : worker_(std::make_unique<HttpWorker>()) {
    Scheduler::main().schedule(this, &HttpClient::deliverOneReply, 0, [this](float) { deliverOneReply(); });
}

HttpClient::~HttpClient() = default;

void HttpClient::send(Ptr<HttpRequest> request) {
    // The key is stored in the request, so the same request sent again carries the same key.
    if (request->method == HttpMessage::Method::Post && request->idempotencyKey.empty()) {
        request->idempotencyKey = newIdempotencyKey();
    }
    // Only the HttpMessage part is copied; target and handler stay on this thread.
    worker_->enqueue(*request, patience_);
    inFlight_.push_back(std::move(request));
}

int HttpClient::repliesWaiting() const { return worker_->resultsWaiting(); }

bool HttpClient::waitForReply(std::chrono::milliseconds timeout) {
    return !inFlight_.empty() && worker_->waitForResult(timeout);
}

void HttpClient::deliverOneReply() {
    if (inFlight_.empty()) return;
    std::optional<HttpResult> result = worker_->takeResult();
    if (!result) return;

    const auto response = make<HttpResponse>();
    response->request = std::move(inFlight_.front());
    // Popped before the handler runs, so requestsInFlight no longer counts this request when the
    // handler asks or sends again.
    inFlight_.pop_front();
    response->succeeded = result->error.empty();
    response->status = result->status;
    response->body = std::move(result->body);
    response->error = std::move(result->error);
    if (!response->succeeded) log("Request to {} failed: {}", response->request->url, response->error);
    if (response->request->handler) response->request->handler(*response);
}

}  // namespace engine
