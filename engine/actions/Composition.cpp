// The actions that are made of other actions.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

// A step that ends on a frame's edge ends in that frame, however the seconds were rounded.
constexpr double kTolerance = 1e-5;

using Parts = std::shared_ptr<const std::vector<Action>>;

/// How far a part that starts at `begin` has come when its whole of `seconds` is at `progress`.
float progressOf(const Action& part, double begin, float seconds, float progress) {
    const double time = static_cast<double>(progress) * seconds - begin;
    // A whole that is over finishes its parts whatever the rounding says. A part without length is
    // finished at once, which also keeps the division below away from zero.
    if (progress >= 1 || time + kTolerance >= part.duration || part.duration <= 0) return 1;
    // A part of 0.2 seconds that begins at 0.3 in a whole of 0.5 is at (0.4 - 0.3) / 0.2 = 0.5
    // when the whole is at 0.8. The tolerance can end the step before slightly early, so the time
    // may be just below 0 here.
    return static_cast<float>(std::max(time, 0.0) / part.duration);
}

// Runs the steps one after another for a number of rounds. index_ counts on through the rounds,
// and its remainder picks the step.
class Sequence : public Motion {
public:
    Sequence(Node& node, Parts steps, std::size_t rounds, float seconds)
        : node_(node), steps_(std::move(steps)), end_(steps_->size() * rounds), seconds_(seconds) {}

    void update(float progress) override {
        // One update may pass several steps. With steps of 0.1, 0 and 0.3 seconds, an update at
        // 0.2 seconds finishes the first, runs the second and brings the third to a third. Without
        // steps end_ is 0, so the remainder by zero is never taken.
        for (; index_ < end_; ++index_) {
            const Action& step = (*steps_)[index_ % steps_->size()];
            if (!current_) {
                const bool newRound = index_ % steps_->size() == 0;
                // stop() can arrive while a step is being updated, for instance from a callback.
                // The steps without length that follow in the same round still run; one that takes
                // time, or a new round, is not begun and marks the sequence as cut short.
                cutShort_ = cutShort_ || (stopped_ && (step.duration > 0 || newRound));
                if (cutShort_) return;
                // Started only when its turn comes, so that it sees the node as the earlier steps
                // left it.
                current_ = step.start(node_);
            }
            const float stepProgress = progressOf(step, begin_, seconds_, progress);
            current_->update(stepProgress);
            if (stepProgress < 1) return;
            // Must be read before the motion is dropped. A nested sequence that was cut short ends
            // this one too.
            cutShort_ = current_->wasCutShort();
            current_.reset();
            begin_ += step.duration;
        }
    }

    void stop() override {
        stopped_ = true;
        if (current_) current_->stop();
    }

    bool wasCutShort() const override { return cutShort_; }

private:
    Node& node_;
    Parts steps_;
    std::size_t end_;
    float seconds_;
    std::unique_ptr<Motion> current_;
    std::size_t index_ = 0;
    double begin_ = 0;
    bool stopped_ = false;
    bool cutShort_ = false;
};

class Together : public Motion {
public:
    Together(Node& node, Parts parts, float seconds) : parts_(std::move(parts)), seconds_(seconds) {
        // Starts the parts before any of them is updated, so none sees another's first change.
        for (const Action& part : *parts_) motions_.push_back(part.start(node));
    }

    void update(float progress) override {
        for (std::size_t index = 0; index < motions_.size(); ++index) {
            std::unique_ptr<Motion>& motion = motions_[index];
            if (!motion) continue;
            const float partProgress = progressOf((*parts_)[index], 0, seconds_, progress);
            motion->update(partProgress);
            cutShort_ = cutShort_ || motion->wasCutShort();
            // Dropped at its own end, so that a shorter part, such as a call, is not updated again
            // while the longer ones go on.
            if (partProgress >= 1) motion.reset();
        }
    }

    void stop() override {
        for (const auto& motion : motions_) {
            if (motion) motion->stop();
        }
    }

    bool wasCutShort() const override { return cutShort_; }

private:
    Parts parts_;
    float seconds_;
    std::vector<std::unique_ptr<Motion>> motions_;  // Null once finished.
    bool cutShort_ = false;
};

using Curve = float (*)(float);

class Eased : public Motion {
public:
    Eased(std::unique_ptr<Motion> inner, Curve curve) : inner_(std::move(inner)), curve_(curve) {}

    // The ends bypass the curve, which does not quite reach them: easing in gives about 0.001 at
    // 0, easing out about 0.999 at 1. A sequence inside needs the exact 1 to finish its last step.
    void update(float progress) override { inner_->update(progress > 0 && progress < 1 ? curve_(progress) : progress); }
    void stop() override { inner_->stop(); }
    bool wasCutShort() const override { return inner_->wasCutShort(); }

private:
    std::unique_ptr<Motion> inner_;
    Curve curve_;
};

/// Leaves out empty actions, which stand for "nothing to do".
Parts share(std::vector<Action> actions) {
    std::erase_if(actions, [](const Action& action) { return !action.start; });
    return std::make_shared<std::vector<Action>>(std::move(actions));
}

Action inRounds(const Parts& steps, int rounds) {
    double round = 0;
    for (const Action& step : *steps) round += step.duration;
    // Steps of 0.2 and 0.3 seconds in 3 rounds last 1.5 seconds. Sequence needs this same total to
    // turn progress back into time.
    const auto seconds = static_cast<float>(round * rounds);
    return {seconds, [=](Node& node) { return std::make_unique<Sequence>(node, steps, rounds, seconds); }};
}

Action eased(Action action, Curve curve) {
    return {action.duration, [start = std::move(action.start), curve](Node& node) {
                return std::make_unique<Eased>(start(node), curve);
            }};
}

}  // namespace

Action sequence(std::vector<Action> steps) { return inRounds(share(std::move(steps)), 1); }

Action together(std::vector<Action> actions) {
    const Parts parts = share(std::move(actions));
    float seconds = 0;
    for (const Action& part : *parts) seconds = std::max(seconds, part.duration);
    return {seconds, [=](Node& node) { return std::make_unique<Together>(node, parts, seconds); }};
}

// A negative count becomes 0, which gives an action without steps or length.
Action repeat(Action action, int times) { return inRounds(share({std::move(action)}), std::max(times, 0)); }

Action forever(Action action) {
    // Sets a mark for whoever runs the action. The compositions here do not read it, so inside a
    // sequence the action would run once.
    action.endless = true;
    return action;
}

Action easeExponentialIn(Action action) {
    // Slow at first: half-way gives 2 to the power of -5, about 0.03. Easing out mirrors it with
    // about 0.97.
    return eased(std::move(action), [](float progress) { return std::exp2(10 * (progress - 1)); });
}

Action easeExponentialOut(Action action) {
    return eased(std::move(action), [](float progress) { return 1 - std::exp2(-10 * progress); });
}

}  // namespace engine::act
