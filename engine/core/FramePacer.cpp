#include "engine/core/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace engine {

FramePacer::Clock FramePacer::steadyClock() {
    using Steady = std::chrono::steady_clock;
    return {.now = [] { return std::chrono::duration<double>(Steady::now().time_since_epoch()).count(); },
            .sleepUntil =
                [](double until) {
                    std::this_thread::sleep_until(Steady::time_point(
                        std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(until))));
                }};
}

FramePacer::FramePacer(double framesPerSecond, Clock clock) : clock_(std::move(clock)), period_(1 / framesPerSecond) {}

void FramePacer::setRate(double framesPerSecond) {
    if (1 / framesPerSecond == period_) return;
    period_ = 1 / framesPerSecond;
    if (begun_) due_ = lastBegun_ + period_;
}

double FramePacer::beginFrame() {
    double now = clock_.now();
    if (begun_ && now < due_) {
        clock_.sleepUntil(due_);
        now = std::max(clock_.now(), due_);
    }
    const double elapsed = begun_ ? now - lastBegun_ : 0;
    // Counting from when the frame was due keeps the rate exact though sleeps oversleep a little; a frame that began
    // late sets the time anew.
    const bool late = !begun_ || now - due_ > period_ / 2;
    due_ = (late ? now : due_) + period_;
    lastBegun_ = now;
    begun_ = true;
    return elapsed;
}

}  // namespace engine
