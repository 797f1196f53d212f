// Timers, driven once a frame. Each belongs to a counted object and ends when that object is gone.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

/// Names a timer among those of its owner: a member function, or any text.
struct TimerKey {
    TimerKey(const char* name) : bytes(name) {}
    template <class T, class... Args>
    TimerKey(void (T::*method)(Args...)) : bytes(reinterpret_cast<const char*>(&method), sizeof method) {}

    bool operator==(const TimerKey&) const = default;
    std::string bytes;
};

class Scheduler : public Ref {
public:
    /// Receives the seconds since it last ran.
    using Callback = std::function<void(float elapsed)>;

    Scheduler();
    ~Scheduler() override;

    /// The one that the director drives.
    static Scheduler& main();

    /// Interval 0 means every frame. Scheduling the same key again changes its interval and never doubles it.
    void schedule(Ref* owner, TimerKey key, float interval, Callback callback);
    void scheduleOnce(Ref* owner, TimerKey key, float delay, Callback callback);
    void unschedule(const Ref* owner, const TimerKey& key);
    void unscheduleAll(const Ref* owner);
    bool isScheduled(const Ref* owner, const TimerKey& key) const;
    /// Pauses or resumes the timers that the owner has now.
    void setPaused(const Ref* owner, bool paused);

    /// Drives `child` from this one for as long as it lives. Their time scales multiply.
    void drive(Scheduler* child);
    void setTimeScale(float scale);
    float timeScale() const;

    /// Runs what is due, each timer at most once and as an event of its own.
    void update(float elapsed);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
