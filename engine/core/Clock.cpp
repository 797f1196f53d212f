/*
 * Gives the time from the replacement function while one is set and from the system's clock
 * otherwise.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <mutex>

namespace engine {
namespace {

std::mutex clockMutex;
std::function<double()> replacement;

}  // namespace

double wallClock() {
    // The lock is held while the replacement runs, so a replacement must not call wallClock or
    // setWallClock.
    const std::lock_guard lock(clockMutex);
    if (replacement) return replacement();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void setWallClock(std::function<double()> clock) {
    const std::lock_guard lock(clockMutex);
    replacement = std::move(clock);
}

}  // namespace engine
