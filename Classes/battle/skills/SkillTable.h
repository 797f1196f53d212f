// Every skill: its id, when it runs and what carries it out.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "Classes/battle/rules/Effect.h"

namespace game {

class SkillData;

enum class SkillId {
    SKBullying = 1,
    SKStruggling_To_Hit = 2,
    SKHaemophilus = 3,
    SKExpel = 4,
    SKPuncture = 5,
    SKHeroic = 6,
    SKLethal = 7,
    SKRepatriate = 8,
    SKDeterrence = 9,
    SKAmbush = 10,
    SKBackhand = 11,
    SKShock = 12,
    SKVampire = 13,
    SKSenescence = 14,
    SKWing_Clip = 15,
    SKBatter = 16,
    SKFrenzied = 17,
    SKSpiked = 18,
    SKFireball = 19,
    SKBingtan_Surgery = 20,
    SKLightning_Operation = 21,
    SKVenom_Surgery = 22,
    SKIgnite = 23,
    SKCold = 24,
    SKParalysis = 25,
    SKMeteor_Shower = 26,
    SKThunderstruck = 27,
    SKIce_Hurricane = 28,
    SKVenom_Splash = 29,
    SKPhysical_Resistance = 30,
    SKMana_Shield = 31,
    SKImmunity = 32,
    SKShield_Surgery = 33,
    SKShelter = 34,
    SKDodge = 35,
    SKBlock = 36,
    SKSneak = 37,
    SKInvisibility = 38,
    SKDivine_Shield = 39,
    SKReincarnated = 40,
    SKNirvana = 41,
    SKUnion_Contracts = 42,
    SKRoar_Devil = 43,
    SKHoly_Warsong = 44,
    SKHeala = 45,
    SKRejuvenation = 46,
    SKCure = 47,
    SKInspire = 48,
    SKSacrifice = 49,
    SKResurrection = 50,
    SKOwn_Explosion = 51,
    SkSwift = 52,
    SKDisperse = 53,
    SKViolent = 54,
    SKCombatReply = 55,
    SKDemonHunter = 56,
    SKDeicide = 57,
    SKSoulEater = 58,
    SKAfterimage = 59,
    SKFightToWinOrDie = 60,
    SKHoldStrength = 61,
    SKPyroblast = 62,
    SKRingOfFrost = 63,
    SKChainLight = 64,
    SKBloodTouch = 65,
    SKChainAttack = 66,
    SKRevenge = 67,
    SKSoulResonant = 68,
    SKDamnation = 69,
    SKDevil = 70,
    SKGod = 71,
    SKTerran = 72,
    SKGuard = 73,
    SKBlessing = 74,
    SKFanaticism = 75,
    SKDevilAbsorb = 76,
    BossSkill_1 = 81,
};

/// When the card lands on the field, or in each of its turns once the cooldown has passed.
enum class Trigger { Entry, Turn };

/// Something that a skill's actions may leave for the display to show: a named effect or wind-up, an area burst or a
/// status icon. The display knows what each of them plays.
struct Look {
    constexpr Look() = default;
    constexpr Look(EffectCode shown) : code(shown) {}
    constexpr Look(AreaBurst shown) : burst(shown) {}
    constexpr Look(StatusIcon shown) : icon(shown) {}

    EffectCode code = EffectCode::None;
    AreaBurst burst = AreaBurst::None;
    StatusIcon icon = StatusIcon::None;
};

/// How a skill is carried out: by its function or, for a passive ability, by the marker that its entry switches on,
/// which is all that it does: the combat rules do the rest.
struct SkillRun {
    constexpr SkillRun() = default;
    constexpr SkillRun(void (*run)(SkillData&)) : function(run) {}
    constexpr explicit SkillRun(Marker ability) : marker(ability), passive(true) {}

    void (*function)(SkillData&) = nullptr;
    Marker marker{};
    bool passive = false;
};

struct SkillRow {
    SkillId id;
    Trigger trigger;
    SkillRun run;
    std::string_view name;
    std::string_view descriptionKey;
    /// Everything that the skill's actions, and the rules that it switches on, may show with a picture of its own
    /// (hits, numbers and moves aside), so that a battle can load their sheets before it starts.
    std::array<Look, 2> looks{};
};

std::span<const SkillRow> allSkills();
/// Null for an unknown id and for a skill of the other moment.
const SkillRow* findSkill(int id, Trigger trigger);
/// The same row's `run`, or none.
SkillRun findRun(int id, Trigger trigger);

}  // namespace game
