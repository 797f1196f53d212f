// A number that floats over a card while its label counts to the new value, or over a hero's portrait.
#pragma once

#include "Classes/battle/effects/Counter.h"
#include "Classes/battle/effects/ParentAnt.h"

namespace game {

class DigitalAnimation : public ParentAnt {
public:
    DigitalAnimation(const Effect& record, Staging staging);

    static bool plays(EffectCode code) { return code >= EffectCode::AttackNumber && code <= EffectCode::HeroNumber; }

private:
    void show() override;
    void showCardNumber();
    void count(float elapsed);
    Colour valueColour() const;
    void showDamageHeroNum();
    void addLossDigits(Node& container);

    const bool isLife_;
    Counter counter_;
    Weak<Label> valueLabel_;
    float countingTime_ = 0;
    int ticks_ = 0;
    Callback counted_;
};

}  // namespace game
