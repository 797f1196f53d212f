#include "engine/core/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

/// A loop on a clock that moves only by the work of each frame and by the pacer's sleeps, which oversleep a little.
class Pacing : public testing::Test {
protected:
    static constexpr double kOversleep = 0.0003;

    /// Runs frames that each take `work` seconds. Returns the seconds from the first frame's beginning to the last's.
    double run(int frames, double work) {
        double first = 0;
        double last = 0;
        for (int frame = 0; frame < frames; ++frame) {
            steps.push_back(pacer.beginFrame());
            (frame == 0 ? first : last) = now;
            now += work;
        }
        return last - first;
    }

    double now = 1000;
    int sleeps = 0;
    std::vector<double> steps;
    FramePacer pacer{60,
                     {.now = [this] { return now; },
                      .sleepUntil =
                          [this](double until) {
                              ++sleeps;
                              now = std::max(now, until + kOversleep);
                          }}};
};

TEST_F(Pacing, APresentThatReturnsAtOnceWaitsOutTheFrame) {
    EXPECT_NEAR(run(601, 0.002), 10, 2 * kOversleep);
    EXPECT_EQ(sleeps, 600);
    EXPECT_EQ(steps.front(), 0);
    EXPECT_NEAR(steps.back(), 1.0 / 60, 2 * kOversleep);
}

TEST_F(Pacing, APresentThatWaitsForTheDisplayIsNotWaitedFor) {
    for (const double vsync : {1 / 60.0, 1 / 59.94, 1 / 30.0}) {
        sleeps = 0;
        run(200, vsync);
        EXPECT_EQ(sleeps, 0) << vsync;
    }
}

TEST_F(Pacing, ALateFrameIsNotMadeUpFor) {
    run(10, 0.002);
    now += 0.5;
    sleeps = 0;
    EXPECT_NEAR(run(61, 0.002), 1, 2 * kOversleep);
    EXPECT_EQ(sleeps, 60);
}

TEST_F(Pacing, TheRateCanChange) {
    run(2, 0.002);
    pacer.setRate(10);
    EXPECT_NEAR(run(11, 0.002), 1, 2 * kOversleep);
    pacer.setRate(60);
    EXPECT_NEAR(run(61, 0.002), 1, 0.1) << "the first quick frame does not wait for a slow one's time";
    EXPECT_NEAR(steps[13], 1.0 / 60, 2 * kOversleep);
}

}  // namespace
}  // namespace engine
