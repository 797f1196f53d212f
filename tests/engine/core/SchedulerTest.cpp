/*
 * Drives a scheduler by hand with frames of chosen length and counts how often callbacks run. The
 * fixture holds the scheduler, an owner for the timers and the counter that the shared callback
 * raises, so a test can end an owner simply by dropping its reference.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Timers : public testing::Test {
protected:
    void runFrames(int frames, float length = 1.f / 60) {
        while (frames-- > 0) scheduler->update(length);
    }

    Ptr<Scheduler> scheduler = make<Scheduler>();
    Ptr<Ref> owner = make<Ref>();
    int runs = 0;
    Scheduler::Callback count = [this](float) { ++runs; };
};

// 1001 frames of 0.3 s make 300.3 s and thus 300 more runs. Starting from zero after a run would
// need four frames, 1.2 s, for each and give about 250. The single frame of 50 s counts as one
// run, and the frame after it makes up for none of the rest.
TEST_F(Timers, DoNotDriftAndDoNotCatchUp) {
    scheduler->schedule(owner, "tick", 1, count);
    runFrames(60);
    EXPECT_EQ(runs, 1);
    runFrames(1001, 0.3f);
    EXPECT_EQ(runs, 301);
    runFrames(1, 50);
    runFrames(1);
    EXPECT_EQ(runs, 302);
}

TEST_F(Timers, SchedulingAgainChangesTheInterval) {
    scheduler->schedule(owner, "tick", 0, count);
    // The same owner and name mean the same timer: one second at 0.5 s gives 2 runs, with none
    // left from the interval of 0.
    scheduler->schedule(owner, "tick", 0.5f, count);
    runFrames(60);
    EXPECT_EQ(runs, 2);
}

TEST_F(Timers, ACallbackMayScheduleItselfAgain) {
    Scheduler::Callback again = [&](float) {
        // Scheduled from its own run, the timer must wait for the next frame, and ending the
        // finished run must not remove the new one. The lambda refers to itself by reference, so
        // it has to outlive the frames.
        if (++runs < 3) scheduler->scheduleOnce(owner, "again", 0, again);
    };
    scheduler->scheduleOnce(owner, "again", 0, again);
    runFrames(1);
    EXPECT_EQ(runs, 1);
    runFrames(5);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(scheduler->isScheduled(owner, "again"));
}

TEST_F(Timers, ACallbackMayEndItselfOthersAndItsOwner) {
    auto other = make<Ref>();
    // The callback ends its own timer and still reads what it captured. A string of 100 characters
    // has its own memory on the heap, so a callback destroyed during its run would show.
    scheduler->schedule(owner, "first", 0, [this, &other, note = std::string(100, 'x')](float) {
        scheduler->unscheduleAll(owner);
        owner = other = nullptr;
        EXPECT_EQ(note, std::string(100, 'x'));
        ++runs;
    });
    scheduler->schedule(owner, "second", 0, count);
    scheduler->schedule(other, "third", 0, count);
    runFrames(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(Timers, PausedOnesKeepTheirProgress) {
    scheduler->schedule(owner, "tick", 1, count);
    runFrames(30);
    scheduler->setPaused(owner, true);
    // Ten seconds pass here without counting; half a second before and half a second after make
    // the one run.
    runFrames(600);
    EXPECT_EQ(runs, 0);
    scheduler->setPaused(owner, false);
    runFrames(30);
    EXPECT_EQ(runs, 1);
}

TEST_F(Timers, TimeScalesMultiply) {
    auto child = make<Scheduler>();
    // The child's time runs 2 * 3 = 6 times as fast, so one second gives 6 runs. Driving does not
    // keep the child alive: once its reference is dropped, its timers stop.
    scheduler->drive(child);
    scheduler->setTimeScale(2);
    child->setTimeScale(3);
    child->schedule(owner, "tick", 1, count);
    runFrames(60);
    EXPECT_EQ(runs, 6);
    child = nullptr;
    runFrames(60);
    EXPECT_EQ(runs, 6);
}

}  // namespace
}  // namespace engine
