// The named effects that differ only in their data: card overlays and skill sheets.
#pragma once

#include <vector>

#include "Classes/battle/effects/CardMarks.h"
#include "Classes/battle/effects/Reel.h"

namespace game {

struct Overlay {
    enum Trait : unsigned {
        Flash = 1 << 0,
        Shake = 1 << 1,
        Upper = 1 << 2,       ///< Above the card's centre.
        Fitted = 1 << 3,      ///< `scale` counts from the card's size.
        Control = 1 << 4,     ///< Carries the control overlay's tag.
        FromSource = 1 << 5,  ///< Its particle starts at the actor.
        Icon = 1 << 6,        ///< Leaves the record's status icon.
        NoBossFlash = 1 << 7,
        NoBossGlow = 1 << 8,
    };

    const char* sound;
    Reel reel;
    Glow glow;
    unsigned traits;
    float scale = 1;

    bool has(Trait trait) const { return (traits & trait) != 0; }
};

struct SkillSheet {
    const char* sound;
    Reel reel;
};

/// Null when the effect follows another recipe.
const Overlay* findOverlay(EffectCode code);
const SkillSheet* findSkillSheet(EffectCode code);
const SkillSheet* findSkillSheet(AreaBurst burst);

/// The sheets that the effects of a skill may play, on its card or on any other, so that a battle can load them before
/// its first frame: a large sheet takes longer to decode than a frame lasts. Frames preloaded with the battle are left
/// out.
std::vector<const char*> sheetsShownBy(int skillId);

}  // namespace game
