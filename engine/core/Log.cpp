/*
 * Hands lines to one sink and reports each missing item once, with a separate mutex for each job.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex sinkMutex;
std::function<void(std::string_view)> logSink;

std::mutex missingMutex;
std::function<void(std::string_view, std::string_view)> missingWatcher;
std::set<std::pair<std::string, std::string>> reported;

}  // namespace

// Mirrors whether logSink is set, so that logEnabled needs no lock; logLine checks again in case
// the sink has just gone.
std::atomic<bool> logSinkSet = false;

void setLogSink(std::function<void(std::string_view)> sink) {
    const std::lock_guard lock(sinkMutex);
    logSink = std::move(sink);
    logSinkSet = static_cast<bool>(logSink);
}

void logLine(std::string_view line) {
    const std::lock_guard lock(sinkMutex);
    // The sink runs under the lock and must not log.
    if (logSink) logSink(line);
}

void reportMissing(std::string_view kind, std::string_view name) {
    const std::lock_guard lock(missingMutex);
    // A name is remembered even while the log is silent, so a sink set later does not hear of it.
    if (!reported.emplace(kind, name).second) return;
    log("Missing or damaged {}: {}", kind, name);
    if (missingWatcher) missingWatcher(kind, name);
}

void setMissingWatcher(std::function<void(std::string_view, std::string_view)> watcher) {
    const std::lock_guard lock(missingMutex);
    missingWatcher = std::move(watcher);
    reported.clear();
}

}  // namespace engine
