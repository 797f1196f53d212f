#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// Sixty frames of a sixtieth make a second, however they were rounded.
constexpr double kTolerance = 1e-5;

struct Timer {
    Weak<Ref> owner;
    const Ref* address;  // Still names the owner while it is being destroyed.
    TimerKey key;
    std::shared_ptr<Scheduler::Callback> callback;
    float interval = 0;
    double progress = 0;
    double sinceLastRun = 0;
    bool once = false;
    bool paused = false;
    bool ended = false;

    bool live() const { return !ended && owner; }
};

}  // namespace

struct Scheduler::State {
    std::vector<std::shared_ptr<Timer>> timers;  // In the order they run.
    std::unordered_multimap<const Ref*, Timer*> byOwner;
    float timeScale = 1;
    int updates = 0;

    template <class Visit>
    void forEachOf(const Ref* owner, Visit visit) const {
        for (auto [entry, end] = byOwner.equal_range(owner); entry != end; ++entry) {
            if (entry->second->live()) visit(*entry->second);
        }
    }

    Timer* find(const Ref* owner, const TimerKey& key) const {
        Timer* found = nullptr;
        forEachOf(owner, [&](Timer& timer) {
            if (timer.key == key) found = &timer;
        });
        return found;
    }

    void set(Ref* owner, TimerKey key, float interval, Callback callback, bool once) {
        Timer* timer = find(owner, key);
        if (!timer) {
            timer = timers.emplace_back(std::make_shared<Timer>(Timer{owner, owner, std::move(key)})).get();
            byOwner.emplace(owner, timer);
        }
        timer->interval = interval;
        timer->once = once;
        timer->callback = std::make_shared<Callback>(std::move(callback));
    }

    void dropEnded() {
        // Destroyed last, since what their callbacks hold may use the scheduler as it goes.
        std::vector<std::shared_ptr<Timer>> dropped;
        std::erase_if(timers, [&](const std::shared_ptr<Timer>& timer) {
            if (timer->live()) return false;
            const auto [first, end] = byOwner.equal_range(timer->address);
            byOwner.erase(std::find_if(first, end, [&](const auto& entry) { return entry.second == timer.get(); }));
            dropped.push_back(timer);
            return true;
        });
    }
};

Scheduler::Scheduler() : state_(std::make_unique<State>()) {}

Scheduler::~Scheduler() {
    for (const auto& timer : state_->timers) timer->ended = true;
    state_->dropEnded();
}

Scheduler& Scheduler::main() {
    // Never destroyed, so that objects which end with the process can still unschedule themselves.
    static Scheduler* const scheduler = new Scheduler();
    return *scheduler;
}

void Scheduler::schedule(Ref* owner, TimerKey key, float interval, Callback callback) {
    state_->set(owner, std::move(key), interval, std::move(callback), false);
}

void Scheduler::scheduleOnce(Ref* owner, TimerKey key, float delay, Callback callback) {
    state_->set(owner, std::move(key), delay, std::move(callback), true);
}

void Scheduler::unschedule(const Ref* owner, const TimerKey& key) {
    if (Timer* timer = state_->find(owner, key)) {
        timer->ended = true;
        timer->callback.reset();
    }
}

void Scheduler::unscheduleAll(const Ref* owner) {
    std::vector<std::shared_ptr<Callback>> callbacks;
    state_->forEachOf(owner, [&](Timer& timer) {
        timer.ended = true;
        callbacks.push_back(std::move(timer.callback));
    });
}

bool Scheduler::isScheduled(const Ref* owner, const TimerKey& key) const { return state_->find(owner, key); }

void Scheduler::setPaused(const Ref* owner, bool paused) {
    state_->forEachOf(owner, [paused](Timer& timer) { timer.paused = paused; });
}

void Scheduler::drive(Scheduler* child) {
    schedule(child, &Scheduler::update, 0, [child](float elapsed) { child->update(elapsed); });
}

void Scheduler::setTimeScale(float scale) { state_->timeScale = scale; }
float Scheduler::timeScale() const { return state_->timeScale; }

void Scheduler::update(float elapsed) {
    const Ptr<Scheduler> self = this;
    const double step = elapsed * state_->timeScale;
    ++state_->updates;
    // Timers that a callback adds wait for the next update. Adding them may move the list, hence the index.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0, count = state_->timers.size(); index < count; ++index) {
        Timer& timer = *state_->timers[index];
        if (!timer.live() || timer.paused) continue;
        timer.progress += step;
        timer.sinceLastRun += step;
        if (timer.progress + kTolerance < timer.interval) continue;

        // The overshoot counts towards the next run, so a countdown does not drift; missed runs are not made up.
        const double overshoot = timer.progress - timer.interval;
        timer.progress = timer.interval > 0 ? std::fmod(overshoot, timer.interval) : 0;
        timer.ended = timer.once;
        const EventScope event;
        const Ptr<Ref> owner = timer.owner;
        const auto callback = timer.callback;
        (*callback)(static_cast<float>(std::exchange(timer.sinceLastRun, 0)));
    }
    if (--state_->updates == 0) state_->dropEnded();
}

}  // namespace engine
