// The actions that nodes run: `node->run(act::sequence(act::moveBy(0.3f, {0, 40}), act::call([this] { done(); })))`.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/TextureCache.h"

namespace engine::act {

Action delay(float seconds);
/// Moves add up when several run at once.
Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
Action scaleBy(float seconds, float factor);
/// Takes the short way.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Turns about the upright axis, from `fromDegrees` on by `byDegrees`.
Action flip(float seconds, float fromDegrees, float byDegrees);
/// From 0 to 255, and from 255 to 0, whatever the opacity was.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action fadeTo(float seconds, int opacity);
Action tintTo(float seconds, Colour tint);
Action blink(float seconds, int times);
/// For a ProgressBar.
Action progressTo(float seconds, float percent);
/// Calls `update` with the progress from 0 to 1.
Action tween(float seconds, std::function<void(Node&, float progress)> update);

/// What a sprite shows once its animation is over.
enum class AfterAnimation { KeepLastFrame, RestoreFrame };
/// For a Sprite.
Action animate(std::vector<SpriteFrame> frames, float secondsPerFrame,
               AfterAnimation after = AfterAnimation::KeepLastFrame);

Action call(std::function<void()> callback);
/// Passes the node that runs the action.
Action call(std::function<void(Node&)> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> steps);
template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
/// All at once; lasts as long as the longest.
Action together(std::vector<Action> actions);
template <class... More>
Action together(Action first, More... more) {
    return together(std::vector<Action>{std::move(first), std::move(more)...});
}
Action repeat(Action action, int times);
/// Only as the outermost action.
Action forever(Action action);

Action easeExponentialIn(Action action);
Action easeExponentialOut(Action action);

}  // namespace engine::act
