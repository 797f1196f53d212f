/*
 * Lists the release functions of the singletons in the order they were made, and runs them from
 * the back.
 */
#include "engine/core/Singleton.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()> releases;

}  // namespace

void registerSingleton(void (*release)()) {
    std::erase(releases, release);
    releases.push_back(release);
}

void releaseSingletons() {
    { const EventScope dropWhatWasKept; }
    while (!releases.empty()) {
        const EventScope event;
        const auto release = releases.back();
        // Removed before it runs, so that a singleton made during the release can register and is
        // released in a later round.
        releases.pop_back();
        release();
    }
}

}  // namespace engine
