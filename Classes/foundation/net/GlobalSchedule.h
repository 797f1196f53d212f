// The one-second timer that runs while a player is logged in, and the countdowns that it keeps.
#pragma once

#include "Classes/foundation/Engine.h"
#include "engine/core/Scheduler.h"

namespace game {

/// A stay in the background only stops it: releasing it would end the timers that screens have on it.
class GlobalSchedule : public Ref, public Singleton<GlobalSchedule> {
public:
    /// The seconds between stamina requests when the server has not said otherwise.
    static constexpr int kStaminaPeriod = 300;
    /// The value of the award and borrowed-card countdowns once they have run out.
    static constexpr int kIdle = -1;

    GlobalSchedule();

    void start();
    void stop();
    /// Stops the tick and every timer that a screen has on `scheduler()`.
    void stopAllTimers();

    /// Driven by the main scheduler. A battle at speed s gives it the time scale 1/s to keep real seconds.
    Scheduler& scheduler() { return *scheduler_; }

    // In seconds. The borrowed card's countdown is the profile's `loanSeconds`.
    int staminaCountdown = 0;
    int onlineRewardCountdown = 0;
    int awardCountdown = 0;

private:
    void globalUpdate();

    Ptr<Scheduler> scheduler_;
};

}  // namespace game
