/*
 * Runs queued messages one after another on its own thread; one mutex guards both queues and the
 * stop flag, and one condition variable announces new jobs, new results and the stop.
 */
#include "engine/net/HttpWorker.h"

namespace engine {

HttpWorker::HttpWorker() : thread_([this] { run(); }) {}

HttpWorker::~HttpWorker() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so the notification cannot fall between the thread's test of the
        // flag and its going to sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    // Needed before join, which would otherwise wait for the running transfer to end by itself.
    transport_.abort();
    thread_.join();
}

void HttpWorker::enqueue(HttpMessage message, HttpPatience patience) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(message), patience});
    changed_.notify_all();
}

std::optional<HttpResult> HttpWorker::takeResult() {
    const std::lock_guard lock(mutex_);
    if (results_.empty()) return std::nullopt;
    HttpResult result = std::move(results_.front());
    results_.pop_front();
    return result;
}

int HttpWorker::resultsWaiting() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(results_.size());
}

bool HttpWorker::waitForResult(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return !results_.empty(); });
}

void HttpWorker::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Jobs still queued are dropped.
        if (stopping_) return;
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked during the transfer, so the main thread can enqueue and collect results
        // meanwhile.
        lock.unlock();
        HttpResult result = transport_.perform(job.message, job.patience);
        lock.lock();
        results_.push_back(std::move(result));
        changed_.notify_all();
    }
}

}  // namespace engine
