/*
 * Keeps a count, the last body and a queue of scripts for each request name, all behind one mutex.
 * Recording can be switched off at construction, while scripts are queued and taken either way.
 */
#include "realm/net/Wiretap.h"

#include "engine/core/Files.h"

namespace realm {

// Creates the entry when the name is new, so count gives 0 and lastBody an empty string for it.
// The caller must already hold mutex_.
Wiretap::Track& Wiretap::track(std::string_view name) { return tracks_[std::string(engine::files::baseName(name))]; }

void Wiretap::record(std::string_view name, std::string_view body) {
    if (!recording_) return;
    const std::lock_guard lock(mutex_);
    Track& entry = track(name);
    ++entry.count;
    entry.lastBody = body;
}

std::string Wiretap::lastBody(std::string_view name) {
    const std::lock_guard lock(mutex_);
    return track(name).lastBody;
}

int Wiretap::count(std::string_view name) {
    const std::lock_guard lock(mutex_);
    return track(name).count;
}

void Wiretap::addScript(std::string_view name, Script script) {
    const std::lock_guard lock(mutex_);
    track(name).scripts.push_back(std::move(script));
}

std::optional<Wiretap::Script> Wiretap::takeScript(std::string_view name) {
    const std::lock_guard lock(mutex_);
    // Unlike track, find adds no entry for a name that has no scripts.
    const auto found = tracks_.find(engine::files::baseName(name));
    if (found == tracks_.end() || found->second.scripts.empty()) return std::nullopt;
    Script script = std::move(found->second.scripts.front());
    found->second.scripts.pop_front();
    return script;
}

}  // namespace realm
