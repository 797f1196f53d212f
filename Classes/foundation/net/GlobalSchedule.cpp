/*
 * Counts several countdowns down once a second and asks for fresh data when the stamina or award
 * one runs out. The constructor gets its scheduler from stopAllTimers, which swaps in a new one,
 * so the tick runs only after start has been called again.
 */
#include "Classes/foundation/net/GlobalSchedule.h"

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/net/DailyAwardsCallBack.h"
#include "Classes/foundation/net/FatigueCallBack.h"

namespace game {
namespace {

/// One second of a countdown that goes idle when it runs out. True on the tick that finds it at 0.
bool runsOut(int& countdown) {
    if (countdown <= GlobalSchedule::kIdle) return false;
    // From 1 the ticks give 0, then -1 with true, then nothing more until the countdown is set
    // again.
    return --countdown == GlobalSchedule::kIdle;
}

}  // namespace

GlobalSchedule::GlobalSchedule() { stopAllTimers(); }

void GlobalSchedule::start() {
    scheduler_->schedule(this, &GlobalSchedule::globalUpdate, 1, [this](float) { globalUpdate(); });
}

void GlobalSchedule::stop() { scheduler_->unschedule(this, &GlobalSchedule::globalUpdate); }

void GlobalSchedule::stopAllTimers() {
    scheduler_ = make<Scheduler>();
    Scheduler::main().drive(scheduler_);
}

void GlobalSchedule::globalUpdate() {
    // Starts at 0, so the first tick already sends a request.
    if (staminaCountdown <= 0) {
        staminaCountdown = kStaminaPeriod;
        FatigueCallBack::refresh();
    } else {
        --staminaCountdown;
    }
    // Stops at 0 instead of going idle at -1, and triggers nothing.
    onlineRewardCountdown = std::max(onlineRewardCountdown, 1) - 1;
    if (runsOut(awardCountdown)) DailyAwardsCallBack::refresh();
    if (runsOut(hero().loanSeconds)) hero().setFriendsBorrowCardStatusNormal();
}

}  // namespace game
