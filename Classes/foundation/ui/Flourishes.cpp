/*
 * Builds the animations from engine actions: a sheet effect that plays once, and an endless blink.
 */
#include "Classes/foundation/ui/Flourishes.h"

namespace game {

Ptr<Sprite> playOnce(const SheetEffect& effect, Callback then) {
    loadSheet(effect.sheet);
    auto result = make<Sprite>();
    if (!ConfigGeneralMethod::isFrameLong()) result->setScale(effect.narrowScale);

    std::vector<Action> steps{
        act::animate(frames(effect.pattern, effect.first, effect.last), effect.secondsPerFrame, effect.after)};
    // The callback comes before the removal, so the sprite has not yet removed itself when it
    // runs.
    if (then) steps.push_back(act::call(std::move(then)));
    if (effect.after == act::AfterAnimation::RestoreFrame) steps.push_back(act::removeSelf());
    result->run(act::sequence(std::move(steps)));
    return result;
}

Action slowBlink() {
    // One round takes 2.8 seconds: two fades of 1.2 and two pauses of 0.2.
    return act::forever(act::sequence(act::fadeIn(1.2f), act::delay(0.2f), act::fadeOut(1.2f), act::delay(0.2f)));
}

}  // namespace game
