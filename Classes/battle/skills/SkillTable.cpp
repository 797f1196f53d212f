/*
 * Ties each skill id to the function or marker that carries it out, the moment it goes off, its
 * texts and the pictures it shows. kSkills is the one list written by hand; from it the compiler
 * fills two arrays indexed by id, one of pointers to rows and one of runs, so a lookup at run time
 * needs no search. findRun serves the carrying out and findSkill the description of a skill, both
 * asked by id and trigger, while allSkills hands out the list itself. A new row reaches both
 * arrays without further code, provided its id is not above BossSkill_1.
 */
#include "Classes/battle/skills/SkillTable.h"

#include <array>

#include "Classes/battle/skills/ActiveSkills.h"

namespace game {
namespace {

using namespace skills;
using enum SkillId;
using enum Trigger;
using enum CustomAnimationType;

/// A passive ability only switches its marker on.
template <Marker Ability>
constexpr SkillRun passive{Ability};

// clang-format off
// What a skill shows with a picture of its own is said here and nowhere else: a battle loads it from this table.
constexpr SkillRow kSkills[] = {
    {SKBullying, Entry, bullying, "欺凌", "SKBullyingDes"},
    {SKStruggling_To_Hit, Entry, passive<Marker::Struggle>, "奋力一击", "SKStruggling_To_Hit_Des", {Puncture}},
    {SKHaemophilus, Entry, passive<Marker::Bloodthirst>, "嗜血", "SKHaemophilusDes", {Bloodthirst}},
    {SKExpel, Entry, passive<Marker::Expel>, "驱逐", "SKExpelDes"},
    {SKPuncture, Entry, passive<Marker::Puncture>, "穿刺", "SKPunctureDes", {Puncture}},
    {SKHeroic, Entry, heroic, "英勇", "SKHeroicDes", {AddAttack}},
    {SKLethal, Entry, passive<Marker::Lethal>, "致死", "SKLethalDes"},
    {SKRepatriate, Entry, repatriate, "送葬", "SKRepatriateDes", {Banish}},
    {SKDeterrence, Entry, deterrence, "威慑", "SKDeterrenceDes", {Deterrence}},
    {SKAmbush, Entry, ambush, "伏击", "SKAmbushDes"},
    {SKBackhand, Entry, passive<Marker::Backhand>, "反手一击", "SKBackhandDes"},
    {SKShock, Entry, passive<Marker::Shock>, "震荡", "SKShockDes", {Shock}},
    {SKVampire, Entry, vampire, "吸血鬼", "SKVampireDes", {Vampire}},
    {SKSenescence, Turn, senescence, "衰老", "SKSenescenceDes", {Senescence}},
    {SKWing_Clip, Turn, wingClip, "摔绊", "SKWing_Clip_Des", {Dizziness}},
    {SKBatter, Entry, passive<Marker::Backstab>, "背刺", "SKBatterDes", {Backstab}},
    {SKFrenzied, Turn, frenzied, "丧心病狂", "SKFrenziedDes"},
    {SKSpiked, Entry, passive<Marker::Spikes>, "尖刺", "SKSpikedDes", {Spikes}},
    {SKFireball, Turn, fireball, "火球术", "SKFireballDes", {Fireball}},
    {SKBingtan_Surgery, Turn, iceBolt, "冰弹术", "SKBingtan_Surgery_Des", {IceBolt}},
    {SKLightning_Operation, Turn, lightning, "雷电术", "SKLightning_Operation_des", {Lightning}},
    {SKVenom_Surgery, Turn, venom, "毒液", "SKVenom_Surgery_Des", {Venom, StatusIcon::Poison}},
    {SKIgnite, Entry, passive<Marker::Ignite>, "点燃", "SKIgniteDes", {StatusIcon::Burn}},
    {SKCold, Entry, passive<Marker::Cold>, "寒冷", "SKColdDes", {StatusIcon::Cold}},
    {SKParalysis, Entry, passive<Marker::Paralysis>, "麻痹", "SKParalysisDes", {StatusIcon::Paralysis}},
    {SKMeteor_Shower, Turn, meteorShower, "流星火雨", "SKMeteor_Shower_des",
        {AreaBurst::MeteorShower, StatusIcon::Burn}},
    {SKThunderstruck, Turn, thunderstruck, "五雷轰顶", "SKThunderstruckDes",
        {AreaBurst::Thunderstruck, StatusIcon::Paralysis}},
    {SKIce_Hurricane, Turn, iceHurricane, "寒冰飓风", "SKIce_Hurricane_Des",
        {AreaBurst::IceHurricane, StatusIcon::Cold}},
    {SKVenom_Splash, Turn, venomSplash, "毒液喷溅", "SKVenom_Splash_Des", {AreaBurst::VenomSplash, StatusIcon::Poison}},
    {SKPhysical_Resistance, Entry, passive<Marker::PhysicalResistance>, "物理抗性", "SKPhysical_Resistance_Des",
        {PhysicalResistance}},
    {SKMana_Shield, Entry, passive<Marker::ManaShield>, "魔法护盾", "SKMana_Shield_des", {ManaShield}},
    {SKImmunity, Entry, passive<Marker::Immunity>, "免疫", "SKImmunityDes", {Immune}},
    {SKShield_Surgery, Turn, shield, "护盾术", "SKShield_Surgery_Des", {Shield}},
    {SKShelter, Turn, shelter, "庇护所", "SKShelterDes", {Shelter}},
    {SKDodge, Entry, passive<Marker::Dodge>, "闪躲", "SKDodgeDes"},
    {SKBlock, Entry, passive<Marker::Block>, "格挡", "SKBlockDes", {Block}},
    {SKSneak, Entry, sneak, "潜行", "SKSneakDes"},
    {SKInvisibility, Entry, passive<Marker::Invisibility>, "隐形术", "SKInvisibilityDes"},
    {SKDivine_Shield, Entry, passive<Marker::DivineShield>, "圣盾", "SKDivine_Shield_Des", {DivineShield}},
    {SKReincarnated, Entry, passive<Marker::Reincarnation>, "转世重生", "SKReincarnatedDes", {Rebirth}},
    {SKNirvana, Entry, passive<Marker::Nirvana>, "涅槃", "SKNirvanaDes", {Nirvana}},
    {SKUnion_Contracts, Entry, unionContracts, "联盟的契约", "SKUnion_Contracts_Des", {TerranAura}},
    {SKRoar_Devil, Entry, devilRoar, "恶魔的咆哮", "SKRoar_Devil_Des", {DemonAura}},
    {SKHoly_Warsong, Entry, holyWarsong, "神圣的战歌", "SKHoly_Warsong_Des", {ProtossAura}},
    {SKHeala, Turn, heal, "治疗术", "SKHealaDes", {AddLife}},
    {SKRejuvenation, Turn, rejuvenation, "回春术", "SKRejuvenationDes", {Rejuvenation}},
    {SKCure, Turn, cure, "治疗祷言", "SKCureDes"},
    {SKInspire, Turn, inspire, "鼓舞", "SKInspireDes", {AddLife, AddAttack}},
    {SKSacrifice, Entry, sacrifice, "献祭", "SKSacrificeDes", {Sacrifice}},
    {SKResurrection, Turn, resurrection, "复活术", "SKResurrectionDes", {Raise}},
    {SKOwn_Explosion, Entry, passive<Marker::Explosion>, "自爆", "SKOwn_Explosion_Des", {Explosion}},
    {SkSwift, Entry, swift, "迅捷", "SkSwiftDes", {Swift}},
    {SKDisperse, Turn, disperse, "驱散", "SKDisperseDes", {Cleanse}},
    {SKViolent, Entry, passive<Marker::Frenzy>, "嗜血狂暴", "SKViolentDes", {Frenzy}},
    {SKCombatReply, Entry, passive<Marker::CombatRecovery>, "战斗恢复", "SKCombatReplyDes", {CombatRecovery}},
    {SKDemonHunter, Entry, passive<Marker::DemonHunter>, "恶魔猎人", "SKDemonHunterDes", {DemonHunter}},
    {SKDeicide, Entry, passive<Marker::GodSlayer>, "弑神者", "SKDeicideDes", {GodSlayer}},
    {SKSoulEater, Entry, passive<Marker::SoulEater>, "噬魂者", "SKSoulEaterDes", {SoulEater}},
    {SKAfterimage, Entry, passive<Marker::Afterimage>, "残影术", "SKAfterimage", {Afterimage}},
    {SKFightToWinOrDie, Entry, passive<Marker::LastStand>, "背水一战", "SKFightToWinOrDieDes", {LastStand}},
    {SKHoldStrength, Turn, holdStrength, "蓄力", "SKHoldStrengthDes", {HoldStrength}},
    {SKPyroblast, Turn, pyroblast, "炎爆术", "SKPyroblastDes", {Pyroblast}},
    {SKRingOfFrost, Turn, ringOfFrost, "霜冻之环", "SKRingOfFrostDes", {RingOfFrost}},
    {SKChainLight, Turn, chainLight, "连锁闪电", "SKChainLightDes", {ChainLight}},
    {SKBloodTouch, Entry, passive<Marker::BloodTouch>, "血之触摸", "SKBloodTouchDes", {BloodTouch}},
    {SKChainAttack, Turn, chainAttack, "连锁冲击", "SKChainAttackDes", {ChainAttack}},
    {SKRevenge, Entry, passive<Marker::Revenge>, "复仇", "SKRevengeDes", {Revenge}},
    {SKSoulResonant, Entry, passive<Marker::SoulResonance>, "心灵共振", "SKSoulResonantDes", {SoulResonance}},
    {SKDamnation, Turn, damnation, "诅咒", "SKDamnationDes", {Damnation}},
    {SKDevil, Entry, passive<Marker::Devil>, "魔", "SKDevilDes", {Devil}},
    {SKGod, Entry, passive<Marker::God>, "神", "SKGodDes", {God}},
    {SKTerran, Entry, passive<Marker::Terran>, "人", "SKTerranDes", {Terran}},
    {SKGuard, Entry, passive<Marker::Guard>, "守护", "SKGuardDes", {Guard}},
    {SKBlessing, Turn, blessing, "祝福", "SKBlessingDes", {Blessing}},
    {SKFanaticism, Entry, passive<Marker::Fanaticism>, "狂热", "SKFanaticismDes", {Fanaticism}},
    {SKDevilAbsorb, Entry, passive<Marker::DevilAbsorb>, "恶魔汲取", "SKDevilAbsorbDes", {DevilAbsorb}},
    {BossSkill_1, Turn, bossThunder, "五雷轰顶+", "BossSkill_1_Des", {AreaBurst::MeteorShower, StatusIcon::Paralysis}},
};
// clang-format on

constexpr auto kSkillsById = [] {
    // BossSkill_1 has to stay the highest id, since it sizes this array and through it kRunsById.
    // A row with a higher id would write past the end, which is an error in a constant expression,
    // so the build would stop rather than a battle. The braces set the entries to null, and ids
    // without a row stay so; findSkill relies on it.
    std::array<const SkillRow*, static_cast<int>(BossSkill_1) + 1> rows{};
    // The entries point into kSkills, which lasts as long as the program, so they can be built at
    // compile time and handed out freely. If two rows had the same id, the later would replace the
    // earlier without a message.
    for (const SkillRow& row : kSkills) rows[static_cast<int>(row.id)] = &row;
    return rows;
}();

/// What carries each skill out, by id and moment, so that a dispatch reads one entry rather than a row.
constexpr auto kRunsById = [] {
    // The outer index is the id, the inner one the trigger's number. The inner size of 2 leaves
    // room for Entry and Turn; a further trigger would need it raised. Slots that no row fills
    // keep a default SkillRun, the same answer findRun gives for an id out of range.
    std::array<std::array<SkillRun, 2>, kSkillsById.size()> runs{};
    // A row fills the slot of its own trigger and leaves the other one empty: fireball stands
    // under Turn, so asking for it at Entry gives a default run. An id listed under both triggers
    // would fill both slots here, while kSkillsById would keep just the later row, so an id should
    // appear once in the table.
    for (const SkillRow& row : kSkills) runs[static_cast<int>(row.id)][static_cast<int>(row.trigger)] = row.run;
    // No skill has the id 0: a turn's action by it is the normal attack.
    runs[0][static_cast<int>(Turn)] = SkillRun{+[](SkillData& action) {
        // The plus sign before the lambda turns it into a plain function pointer. That works
        // because it captures nothing; whatever it needs must come through action.
        log("普通攻击开始");
        action.normalAttack();
    }};
    return runs;
}();

}  // namespace

// A view of the table, not a copy, in the order in which the rows are written. That order is not
// the order of the ids, so a position in the span must not be used as one.
std::span<const SkillRow> allSkills() { return kSkills; }

// Takes any int as id: negative ones and those past the end give a default SkillRun instead of
// reading outside the array. The trigger is not tested and has to be one of the two that the inner
// array holds.
SkillRun findRun(int id, Trigger trigger) {
    return id >= 0 && id < std::ssize(kRunsById) ? kRunsById[id][static_cast<int>(trigger)] : SkillRun{};
}

const SkillRow* findSkill(int id, Trigger trigger) {
    // Null has two sources here, an id outside the array and an id inside it without a row; the
    // test below covers both before it reads the trigger.
    const SkillRow* row = id >= 0 && id < std::ssize(kSkillsById) ? kSkillsById[id] : nullptr;
    // A skill asked for at the wrong moment counts as not found: senescence has the trigger Turn,
    // so with Entry its id gives null. The id 0 gives null as well, although findRun has the
    // normal attack for it, so a null here does not mean that there is nothing to run.
    return row && row->trigger == trigger ? row : nullptr;
}

}  // namespace game
