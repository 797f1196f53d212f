// Holds a frame loop to a rate: where presenting waits for the display the pacer adds nothing, and where it returns at
// once, as without a display or a graphics card, the pacer sleeps out the rest of the frame.
#pragma once

#include <functional>

namespace engine {

class FramePacer {
public:
    /// In seconds from any fixed moment; it must not go back.
    struct Clock {
        std::function<double()> now;
        std::function<void(double until)> sleepUntil;
    };
    static Clock steadyClock();

    explicit FramePacer(double framesPerSecond = 60, Clock clock = steadyClock());

    /// From the next frame on.
    void setRate(double framesPerSecond);
    /// Waits until the next frame is due and begins it. Returns the seconds since the previous frame began, 0 for the
    /// first. A frame that began late is not made up for by hurrying the ones after it.
    double beginFrame();

private:
    Clock clock_;
    double period_;
    double due_ = 0;
    double lastBegun_ = 0;
    bool begun_ = false;
};

}  // namespace engine
