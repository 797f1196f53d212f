// A named effect: what a hit, a skill or a status change looks like on the card that it reaches.
#pragma once

#include "Classes/battle/effects/ParentAnt.h"

namespace game {

struct Bolt;
struct Overlay;

class DamageAnimation : public ParentAnt {
public:
    using ParentAnt::ParentAnt;

    static bool plays(EffectCode code) { return code >= EffectCode::MagicHit && code <= EffectCode::Damnation; }
    /// Plays the record's area burst, if it has one. Nothing waits for it.
    static void showAreaBurst(const Effect& record);

private:
    void show() override;

    void showOverlay(const Overlay& row);
    Ptr<Sprite> addOverlaySprite(const Overlay& row);
    void showControl(const Overlay& row);
    void showSkillSheet();
    void GroupDamageAnimation();
    void methodMagicDamageAction(Node& card);
    void showRedFlash();
    void showWord(const char* picture, float scale, float stay);
    void missAnimation();
    void BatterAnimation();
    /// Tints the card, or gives it its own colours back.
    void FrenziedAnimation(bool mad);
    void qianxinAnimation();
    void pyroblastAnimation();
    void ringOfForstAnimation();
    void showBolt(const Bolt& bolt);
    void chainLightAnimation();
};

}  // namespace game
