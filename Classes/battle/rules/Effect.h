// What an action leaves behind to be shown: plain records with all their numbers.
#pragma once

#include <cstdint>
#include <optional>

#include "Classes/battle/rules/Side.h"

namespace game {

enum class CustomAnimationType : std::uint8_t {
    None = 0,

    // Numbers: `target` (or `portrait`), `from`, `change` and the card's values afterwards.
    AttackNumber = 1,
    LifeNumber = 2,
    HeroNumber = 3,

    // Moves of the `actor`, perhaps aimed at a `target`, a `portrait` or a `group`.
    MagicCast = 4,
    Lunge = 5,
    HealingPulse = 6,
    GroupCast = 7,
    StatusWobble = 77,

    // Named effects on the `target`; Blessing and Damnation on a `portrait`.
    MagicHit = 8,
    Hit1 = 9,
    Hit2 = 10,
    Hit3 = 11,
    Hit4 = 12,
    Buckler = 13,
    Venom = 14,
    Expel = 15,
    Dizziness = 16,
    GroupDamage = 17,
    AddAttack = 18,
    AddLife = 19,
    Block = 20,
    Miss = 21,
    Deterrence = 22,
    DoubleHit = 23,
    Madness = 24,
    MadnessEnd = 25,
    Sacrifice = 26,
    Rebirth = 27,
    Stealth = 28,
    DemonAura = 29,
    TerranAura = 30,
    ProtossAura = 31,
    Lightning = 32,
    Shock = 33,
    Fireball = 34,
    IceBolt = 35,
    PhysicalResistance = 36,
    ManaShield = 37,
    Backstab = 38,
    Bloodthirst = 39,
    Shelter = 40,
    Vampire = 41,
    Senescence = 42,
    Rejuvenation = 43,
    DivineShield = 44,
    Immune = 45,
    Nirvana = 46,
    Shield = 47,
    Explosion = 48,
    Puncture = 49,
    Spikes = 50,
    Cleanse = 51,
    Frenzy = 52,
    Swift = 53,
    CombatRecovery = 54,
    DemonHunter = 55,
    GodSlayer = 56,
    SoulEater = 57,
    Afterimage = 58,
    God = 59,
    LastStand = 60,
    DevilAbsorb = 61,
    Revenge = 62,
    Fanaticism = 63,
    ChainAttack = 64,
    Devil = 65,
    ChainLight = 66,
    Guard = 67,
    RingOfFrost = 68,
    Terran = 69,
    Shake = 70,
    SoulResonance = 71,
    HoldStrength = 72,
    BloodTouch = 73,
    Pyroblast = 74,
    Blessing = 75,
    Damnation = 76,

    // Wind-ups, after which the action goes on.
    ExpelStrike = 100,  ///< The `actor` flashes and strikes, with "Expel.wav".
    Raise,              ///< The picture over the acting side's graveyard.
    Banish,             ///< The `actor` flashes and strikes while the banishment plays on the `target`.

    // Cues, which take no time.
    Sound = 110,  ///< Plays the downloaded file `sound`.
    RemoveIcon,   ///< Takes `icon` off the `target`, if it is there.
    EndStealth,   ///< Stops the `target`'s stealth pulse and makes it opaque.
    HideCard,     ///< The `target` was sacrificed or banished.
};
using EffectCode = CustomAnimationType;

enum class ParticleType : std::uint8_t {
    None = 0,
    Negative1 = 1,
    Negative2 = 2,
    Dizzy = 3,
    Spurting = 4,
    Strike2 = 5,
    Strike3 = 6,
    Strike4 = 7,
    Poison = 8,
    Burning = 9,
    Fireball = 10,
    IceBolt = 11,
    Lightning = 12,
    Lightning1 = 13,
    Gain = 14,
    Gain2 = 15,
    Smoke = 16,
    Drain = 17,
    Explosion = 18,  ///< 19 to 21 are the same.
};

/// What a status leaves on a card's sprite; the values are the children's tags.
enum class StatusIcon {
    None = 0,
    Sleep = 1220,
    Paralysis = 230001,
    Burn = 2300006,
    Poison = 2300007,
    Cold = 2300008,
    Control = 2300009,
};

/// A sheet that bursts on the target of a GroupDamage as soon as the list starts to play, beside the queue.
enum class AreaBurst : std::uint8_t { None, VenomSplash, MeteorShower, Thunderstruck, IceHurricane };

struct Effect {
    static constexpr int kChainStopped = -100;

    EffectCode code = EffectCode::None;
    ParticleType particle = ParticleType::None;
    AreaBurst burst = AreaBurst::None;
    bool flipped = false;   ///< Pyroblast, RingOfFrost: cast by the opponent.
    bool resisted = false;  ///< Dizziness: leaves no overlay.
    StatusIcon icon = StatusIcon::None;

    Card* actor = nullptr;  ///< For a named effect, where its travelling particle starts.
    Card* target = nullptr;
    std::optional<SideId> portrait;  ///< In place of a target.
    ShortList<Card*> group;          ///< The targets of a cast; for GroupDamage, the target itself.

    /// Pyroblast, RingOfFrost: spreads left (-1), right (1), both ways (0) or not (2). ChainAttack: the sheet's
    /// rotation code. ChainLight: the side of the next link, 0 for the last, or kChainStopped.
    int direction = 0;
    int distance = 0;  ///< ChainLight: card places to the next link.
    float scale = 1;   ///< ChainLight, Damnation.

    int from = 0;
    int change = 0;
    int life = 0;
    int attack = 0;
    int orgLife = 0;
    int orgAttack = 0;

    const char* sound = nullptr;

    bool isCue() const { return code >= EffectCode::Sound; }
    /// Gives a number the values on which the card's labels end.
    void complete(const Card& card) {
        life = card.hp;
        attack = card.atk;
        orgLife = card.orgLife;
        orgAttack = card.orgAttack;
    }
};

}  // namespace game
