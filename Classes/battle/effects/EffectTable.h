// The pictures of the named effects: the card overlays and skill sheets that differ only in their data, the sheets of
// the effects that follow recipes of their own, and which of them a battle's skills may show.
#pragma once

#include <vector>

#include "Classes/battle/effects/CardMarks.h"
#include "Classes/battle/effects/Reel.h"
#include "Classes/battle/rules/Battle.h"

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

/// Flies up to its target, or down when the opponent casts it, and bursts on the neighbours it spreads to.
struct Bolt {
    const char* sound;
    Reel flight;
    Reel spread;
    Reel boom;
};

/// The chain light's burst on each card, and the strip that leads on to the next link.
inline constexpr Reel kChainLink{"ChainLight.plist", "chainLight{}.png", 0.1f, 0, 6};
inline constexpr Reel kChainStrip{"ChainLight.plist", "chainLightStrip{}.png", 0.03f, 0, 5};
/// What plays on a banished card, and over the graveyard from which a card is raised.
inline constexpr Reel kBanishment{"sonz.plist", "sonz_{}.png", 0.05f, 0, 15};
inline constexpr Reel kRaising{"fuhuo.plist", "cs{:04}.png", 0.04f, 1, 15};

/// Null when the effect follows another recipe.
const Overlay* findOverlay(EffectCode code);
const SkillSheet* findSkillSheet(EffectCode code);
const SkillSheet* findSkillSheet(AreaBurst burst);
const Bolt* findBolt(EffectCode code);

/// Whether showing a record with this code puts the record's status icon on its card or cards.
bool showsIcon(EffectCode code);
/// The sheets that showing the record loads, other than the frames preloaded with every battle.
std::vector<const char*> sheetsShownBy(const Effect& record);
/// The sheets that the skill's looks may load, on its card or on any other (see `SkillRow::looks`).
std::vector<const char*> sheetsShownBy(int skillId);
/// What the skills of both decks may show, so that the battle can load it before its first frame: a large sheet takes
/// longer to decode than a frame lasts.
std::vector<const char*> sheetsShownIn(const Battle& battle);

}  // namespace game
