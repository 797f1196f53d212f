// The log: lines without levels, from any thread. It is silent until a host gives it somewhere to go.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Text.h"

namespace engine {

void setLogSink(std::function<void(std::string_view line)> sink);
bool logEnabled();
void logLine(std::string_view line);

template <class... Args>
void log(fmt::format_string<Args...> pattern, Args&&... args) {
    if (logEnabled()) logLine(fmt::format(pattern, std::forward<Args>(args)...));
}

/// Logs, once per name, that a picture, frame, sound, list or text is missing or damaged.
void reportMissing(std::string_view kind, std::string_view name);
/// Tests watch the reports so that missing content fails them. A new watcher hears of every name again.
void setMissingWatcher(std::function<void(std::string_view kind, std::string_view name)> watcher);

}  // namespace engine
