// The log: lines without levels, from any thread. It is silent until a host gives it somewhere to go.
#pragma once

#include <atomic>
#include <functional>
#include <string_view>

#include "engine/core/Text.h"

namespace engine {

void setLogSink(std::function<void(std::string_view line)> sink);
/// Set while there is a sink. The battle rules log in their innermost loops, so a silent log must cost no call.
extern std::atomic<bool> logSinkSet;
inline bool logEnabled() { return logSinkSet.load(std::memory_order_relaxed); }
void logLine(std::string_view line);

template <class... Args>
[[gnu::noinline]] void logFormatted(fmt::format_string<Args...> pattern, Args&&... args) {
    logLine(fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void log(fmt::format_string<Args...> pattern, Args&&... args) {
    if (logEnabled()) [[unlikely]]
        logFormatted(pattern, std::forward<Args>(args)...);
}

/// Logs, once per name, that a picture, frame, sound, list or text is missing or damaged.
void reportMissing(std::string_view kind, std::string_view name);
/// Tests watch the reports so that missing content fails them. A new watcher hears of every name again.
void setMissingWatcher(std::function<void(std::string_view kind, std::string_view name)> watcher);

}  // namespace engine
