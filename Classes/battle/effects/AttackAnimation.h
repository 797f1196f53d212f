// The movement of the acting card: a lunge, a cast, a pulse, a wobble, or the wind-up of a skill that moves cards.
#pragma once

#include "Classes/battle/effects/ParentAnt.h"

namespace game {

class AttackAnimation : public ParentAnt {
public:
    using ParentAnt::ParentAnt;

    static bool plays(EffectCode code);

private:
    void show() override;

    void PhyAtkAnimation();
    void magicAtk();
    void bossPhyAtkAnimation();
    void addLifeAnimation();
    void addStatusAnimation();
    void expelAnimation();
    void banishAnimation();
    void fuhuoAnimation();

    void methodPlayParticle();
    void methodPlayGroupParticle();
    /// Calls the step after that many seconds, and holds until then.
    void after(float seconds, Callback step);
    /// Puts the light behind the actor for as long as the action takes.
    void addLightSpr(Action life);
    /// The actor flashes white and strikes. Returns how long it takes.
    float windUp();
    /// The player's cards attack upwards, the opponent's downwards.
    float forward() const { return staging_.opponentActs ? -1 : 1; }
    Action advance(float seconds, float points) const { return act::moveBy(seconds, {0, forward() * points}); }
};

}  // namespace game
