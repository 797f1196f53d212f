/*
 * Drives the actions of one node: run queues a Run, startNewActions or the next timer step starts
 * its Motion, and advance turns elapsed time into progress until the run ends. The scheduler timer
 * is kept only while the runner is active and has runs. Callbacks may stop runs, add runs or drop
 * the node, so the loops go over copies, each Run is shared, and its ended flag tells a copy that
 * it is over.
 */
#include "engine/scene/ActionRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Sixty frames of a sixtieth make a second, however they were rounded.
constexpr double kTolerance = 1e-5;

std::vector<Weak<ActionRunner>> runnersWithNewActions;

}  // namespace

struct ActionRunner::Run {
    Action action;
    int tag;
    std::unique_ptr<Motion> motion;
    double elapsed = 0;
    bool ended = false;
};

void ActionRunner::run(Action action, int tag) {
    if (!action.start) return;
    runs_.push_back(std::make_shared<Run>(Run{std::move(action), tag}));
    if (active_) runnersWithNewActions.emplace_back(this);
    updateTimer();
}

void ActionRunner::stop(int tag) {
    const auto found = std::ranges::find_if(runs_, [tag](const auto& run) { return run->tag == tag; });
    if (found == runs_.end()) return;
    const auto run = *found;
    if (run->motion) run->motion->stop();
    end(*run);
}

void ActionRunner::stopAll() {
    // Dropped last, since a callback may hold the only pointer to the node.
    const auto stopped = std::exchange(runs_, {});
    for (const auto& run : stopped) {
        run->ended = true;
        if (run->motion) run->motion->stop();
    }
    updateTimer();
}

void ActionRunner::setActive(bool active) {
    active_ = active;
    if (active && !runs_.empty()) runnersWithNewActions.emplace_back(this);
    updateTimer();
}

void ActionRunner::startNewActions() {
    for (const Weak<ActionRunner>& runner : std::exchange(runnersWithNewActions, {})) {
        if (runner) runner->startNew();
    }
}

void ActionRunner::step(float elapsed) {
    // Holds the node until the loop is done, since a callback may drop the last other pointer to
    // it.
    const Ptr<Node> node = &node_;
    for (const auto& run : std::vector(runs_)) advance(*run, elapsed);
}

void ActionRunner::startNew() {
    const EventScope event;
    const Ptr<Node> node = &node_;
    for (const auto& run : std::vector(runs_)) {
        // An elapsed time of 0 shows the first state at once, and an action without duration
        // completes here.
        if (!run->motion) advance(*run, 0);
    }
}

void ActionRunner::advance(Run& run, float elapsed) {
    if (run.ended || !active_) return;
    const double duration = run.action.duration;
    if (!run.motion) run.motion = run.action.start(node_);
    run.elapsed += elapsed;
    // With a duration of 2, an elapsed 0.5 gives 0.25, while 1.999995 is within the tolerance and
    // counts as done.
    if (run.elapsed + kTolerance < duration) return run.motion->update(static_cast<float>(run.elapsed / duration));

    run.motion->update(1);
    if (run.ended) return;
    if (!run.action.endless) return end(run);
    run.motion = run.action.start(node_);
    if (duration <= 0) return;
    // Whole rounds that were missed are skipped: at 5.5 with a duration of 2, 3.5 is left over,
    // fmod gives 1.5 and progress is 0.75. max covers an end reached slightly early through the
    // tolerance.
    run.elapsed = std::fmod(std::max(run.elapsed - duration, 0.0), duration);
    run.motion->update(static_cast<float>(run.elapsed / duration));
}

void ActionRunner::end(Run& run) {
    run.ended = true;
    std::erase_if(runs_, [&run](const auto& other) { return other.get() == &run; });
    updateTimer();
}

void ActionRunner::updateTimer() {
    const bool wanted = active_ && !runs_.empty();
    // Acts only when the wanted state changes, so repeated calls do not schedule the timer again.
    if (std::exchange(ticking_, wanted) == wanted) return;
    if (wanted) {
        Scheduler::main().schedule(this, "step", 0, [this](float elapsed) { step(elapsed); });
    } else {
        Scheduler::main().unscheduleAll(this);
    }
}

}  // namespace engine
