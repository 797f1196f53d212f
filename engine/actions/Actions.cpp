// The actions that change one thing about a node.
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Canvas.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

// Adapts a callable that takes the progress to the Motion interface, so that an action can be
// written as a lambda. What the lambda captures is the state of that one run.
template <class Update>
class Change : public Motion {
public:
    explicit Change(Update update) : update_(std::move(update)) {}
    void update(float progress) override { update_(progress); }

private:
    Update update_;
};

/// `begin` looks at the node when the action starts and returns the function that takes the progress.
template <class Begin>
Action over(float seconds, Begin begin) {
    // Negative seconds count as 0. `begin` is called when the action starts, not when it is built,
    // so a relative action such as moveBy measures from where the node is by then, and a repeated
    // one measures afresh in each round.
    return {std::max(0.f, seconds), [begin = std::move(begin)](Node& node) -> std::unique_ptr<Motion> {
                return std::make_unique<Change<decltype(begin(node))>>(begin(node));
            }};
}

auto moving(Node& node, Point to) {
    // Two moves at once, 0 to 100 and 0 to 50, at half-way: the first sets 50, the second finds it
    // 50 away from its `last` of 0, keeps that as pushed and sets 25 + 50 = 75. At the end the
    // first sets 100 + 25 = 125 and the second 50 + 100 = 150, the sum of both.
    return [&node, from = node.position(), to, last = node.position(), pushed = Point()](float progress) mutable {
        // Whatever else has moved the node meanwhile is kept.
        pushed = pushed + (node.position() - last);
        // `last` must include the push, since the next call takes any difference from it for
        // somebody else's move.
        last = Point(std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)) + pushed;
        node.setPosition(last);
    };
}

auto scaling(Node& node, float x, float y) {
    return [&node, fromX = node.scaleX(), fromY = node.scaleY(), x, y](float progress) {
        node.setScale(std::lerp(fromX, x, progress), std::lerp(fromY, y, progress));
    };
}

auto turning(Node& node, float from, float to) {
    return [&node, from, to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

auto fading(Node& node, int from, int to) {
    return [&node, from, to](float progress) {
        // Rounded, not cut off: 255 to 0 at half-way is 127.5 and gives 128.
        node.setOpacity(static_cast<int>(std::lround(std::lerp(from, to, progress))));
    };
}

class Blink : public Motion {
public:
    Blink(Node& node, int times) : node_(node), times_(static_cast<float>(times)), wasVisible_(node.isVisible()) {}

    void update(float progress) override {
        // Each round begins hidden and ends shown. With 2 times, progress 0.1 gives 0.2 and hides,
        // 0.3 gives 0.6 and shows, 0.6 gives 1.2, whose fraction 0.2 hides again. At 1 the first
        // state returns, even for a node that was hidden.
        node_.setVisible(progress < 1 ? std::fmod(progress * times_, 1.f) >= 0.5f : wasVisible_);
    }
    // Without this, a blink broken off in a hidden half would leave the node invisible.
    void stop() override { node_.setVisible(wasVisible_); }

private:
    Node& node_;
    float times_;
    bool wasVisible_;
};

using Frames = std::shared_ptr<const std::vector<SpriteFrame>>;

class Animation : public Motion {
public:
    Animation(Node& node, Frames frames, AfterAnimation after)
        : sprite_(dynamic_cast<Sprite*>(&node)), frames_(std::move(frames)), after_(after) {
        // For a node that is no Sprite the cast gives null; the action then takes its time and
        // changes nothing.
        if (sprite_) original_ = sprite_->frame();
    }

    void update(float progress) override {
        if (!sprite_ || frames_->empty()) return;
        if (progress >= 1 && after_ == AfterAnimation::RestoreFrame) return sprite_->setFrame(original_);
        // With 4 frames, progress 0.6 gives 2.4 and so frame 2. Progress 1 gives 4, which is past
        // the end and is held at 3 below.
        const auto reached = static_cast<std::size_t>(progress * static_cast<float>(frames_->size()));
        const SpriteFrame* frame = &(*frames_)[std::min(reached, frames_->size() - 1)];
        // Sets a frame only when it differs from the one set last. Comparing addresses is enough
        // because the shared list is const and frames_ keeps it alive.
        if (std::exchange(shown_, frame) != frame) sprite_->setFrame(*frame);
    }

private:
    Sprite* sprite_;
    Frames frames_;
    AfterAnimation after_;
    SpriteFrame original_;
    const SpriteFrame* shown_ = nullptr;
};

}  // namespace

Action delay(float seconds) {
    return over(seconds, [](Node&) { return [](float) {}; });
}

Action moveTo(float seconds, Point position) {
    return over(seconds, [=](Node& node) { return moving(node, position); });
}

Action moveBy(float seconds, Point offset) {
    // The target is fixed at the start; what pushes the node later is added by moving().
    return over(seconds, [=](Node& node) { return moving(node, node.position() + offset); });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float x, float y) {
    return over(seconds, [=](Node& node) { return scaling(node, x, y); });
}

Action scaleBy(float seconds, float factor) {
    return over(seconds, [=](Node& node) { return scaling(node, node.scaleX() * factor, node.scaleY() * factor); });
}

Action rotateTo(float seconds, float degrees) {
    return over(seconds, [=](Node& node) {
        // Shifts the start by whole turns so that the way is at most 180 degrees and still ends
        // exactly on `degrees`. From 350 to 10 the remainder of -340 is 20, so the turn runs from
        // -10 to 10.
        return turning(node, degrees - std::remainder(degrees - node.rotation(), 360.f), degrees);
    });
}

Action rotateBy(float seconds, float degrees) {
    return over(seconds, [=](Node& node) { return turning(node, node.rotation(), node.rotation() + degrees); });
}

Action flip(float seconds, float fromDegrees, float byDegrees) {
    return tween(seconds, [=](Node& node, float progress) { node.setFlip(fromDegrees + byDegrees * progress); });
}

Action fadeIn(float seconds) {
    return over(seconds, [](Node& node) { return fading(node, 0, 255); });
}

Action fadeOut(float seconds) {
    return over(seconds, [](Node& node) { return fading(node, 255, 0); });
}

Action fadeTo(float seconds, int opacity) {
    return over(seconds, [=](Node& node) { return fading(node, node.opacity(), opacity); });
}

Action tintTo(float seconds, Colour tint) {
    return over(seconds, [tint](Node& node) {
        return [&node, from = node.colour(), tint](float progress) { node.setColour(mix(from, tint, progress)); };
    });
}

Action blink(float seconds, int times) {
    // Built without over(), because Blink needs its own stop().
    return {std::max(0.f, seconds), [times](Node& node) { return std::make_unique<Blink>(node, times); }};
}

Action progressTo(float seconds, float percent) {
    return over(seconds, [percent](Node& node) {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        return [bar, from = bar ? bar->percent() : 0, percent](float progress) {
            if (bar) bar->setPercent(std::lerp(from, percent, progress));
        };
    });
}

Action tween(float seconds, std::function<void(Node&, float progress)> update) {
    return over(seconds, [update = std::move(update)](Node& node) {
        // Copies the function for each run, so values it holds and changes do not leak from one
        // run into the next.
        return [&node, update](float progress) { update(node, progress); };
    });
}

Action animate(std::vector<SpriteFrame> frames, float secondsPerFrame, AfterAnimation after) {
    const float seconds = std::max(0.f, secondsPerFrame) * static_cast<float>(frames.size());
    // The runs of this action share one list of frames; starting it again copies only the pointer.
    const Frames shared = std::make_shared<std::vector<SpriteFrame>>(std::move(frames));
    return {seconds, [shared, after](Node& node) { return std::make_unique<Animation>(node, shared, after); }};
}

Action call(std::function<void()> callback) {
    // Has no length. As a part of a sequence or of together it gets a single update, at progress
    // 1, so the callback runs once per start.
    return tween(0, [callback = std::move(callback)](Node&, float) {
        if (callback) callback();
    });
}

Action call(std::function<void(Node&)> callback) {
    return tween(0, [callback = std::move(callback)](Node& node, float) {
        if (callback) callback(node);
    });
}

Action show() {
    // The Node parameter selects the second overload of call().
    return call([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return call([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return call([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine::act
