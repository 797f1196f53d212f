// The time of day. The headless backend replaces it with a virtual one.
#pragma once

#include <functional>

namespace engine {

/// Seconds since 1970, from any thread.
double wallClock();
/// An empty function brings back the system's clock.
void setWallClock(std::function<double()> clock);

}  // namespace engine
