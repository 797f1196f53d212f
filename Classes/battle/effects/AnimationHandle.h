// The animation queue: it turns the rules' effect records into effects and plays them strictly one after another.
#pragma once

#include <deque>

#include "Classes/battle/rules/BattlePresenter.h"
#include "engine/scene/Layer.h"

namespace game {

class Battle;

/// The controller adds it as a child and hands it to the round machine:
///
///     queue_ = add(AnimationHandle::renew(battle_), 0, AnimationHandle::kTag);
///     Particle::share().setaLayer(this);
///
/// Effects find a card through `Card::atkSprite`, and a hero through `hero().portrait` and `enemy().portrait`. The
/// queue gives up being the shared one by itself when it is cleaned up. Double speed is the engine's time scale.
class AnimationHandle : public Layer, public EffectPlayer, public Singleton<AnimationHandle> {
public:
    static constexpr int kTag = 73574;

    /// Makes a fresh queue the shared one. The previous battle may still exist, and keeps its own.
    static Ptr<AnimationHandle> renew(const Battle& battle);

    void play(std::vector<Effect> effects, Continuation done) override;
    void applyCue(const Effect& cue) override;
    /// Like `play`. Calls `finished` once, at once if there is nothing to show.
    void runActionVector(std::vector<Effect> effects, std::function<void()> finished);
    bool isIdle() const { return !finished_; }

protected:
    void onCleanup() override;

private:
    void startNext();

    const Battle* battle_ = nullptr;
    std::deque<Effect> queue_;
    std::function<void()> finished_;
};

}  // namespace game
