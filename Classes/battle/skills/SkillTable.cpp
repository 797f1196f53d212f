#include "Classes/battle/skills/SkillTable.h"

#include <array>

#include "Classes/battle/skills/ActiveSkills.h"

namespace game {
namespace {

using namespace skills;
using enum SkillId;
using enum Trigger;

/// A passive ability only switches its marker on; the combat rules do the rest.
template <Marker Ability>
void passive(SkillData& action) {
    action.caster.set(Ability);
    if (Ability == Marker::Bloodthirst) log("{}", action.caster.atk);
}

constexpr SkillRow kSkills[] = {
    {SKBullying, Entry, bullying, "欺凌", "SKBullyingDes"},
    {SKStruggling_To_Hit, Entry, passive<Marker::Struggle>, "奋力一击", "SKStruggling_To_Hit_Des"},
    {SKHaemophilus, Entry, passive<Marker::Bloodthirst>, "嗜血", "SKHaemophilusDes"},
    {SKExpel, Entry, passive<Marker::Expel>, "驱逐", "SKExpelDes"},
    {SKPuncture, Entry, passive<Marker::Puncture>, "穿刺", "SKPunctureDes"},
    {SKHeroic, Entry, heroic, "英勇", "SKHeroicDes"},
    {SKLethal, Entry, passive<Marker::Lethal>, "致死", "SKLethalDes"},
    {SKRepatriate, Entry, repatriate, "送葬", "SKRepatriateDes"},
    {SKDeterrence, Entry, deterrence, "威慑", "SKDeterrenceDes"},
    {SKAmbush, Entry, ambush, "伏击", "SKAmbushDes"},
    {SKBackhand, Entry, passive<Marker::Backhand>, "反手一击", "SKBackhandDes"},
    {SKShock, Entry, passive<Marker::Shock>, "震荡", "SKShockDes"},
    {SKVampire, Entry, vampire, "吸血鬼", "SKVampireDes"},
    {SKSenescence, Turn, senescence, "衰老", "SKSenescenceDes"},
    {SKWing_Clip, Turn, wingClip, "摔绊", "SKWing_Clip_Des"},
    {SKBatter, Entry, passive<Marker::Backstab>, "背刺", "SKBatterDes"},
    {SKFrenzied, Turn, frenzied, "丧心病狂", "SKFrenziedDes"},
    {SKSpiked, Entry, passive<Marker::Spikes>, "尖刺", "SKSpikedDes"},
    {SKFireball, Turn, fireball, "火球术", "SKFireballDes"},
    {SKBingtan_Surgery, Turn, iceBolt, "冰弹术", "SKBingtan_Surgery_Des"},
    {SKLightning_Operation, Turn, lightning, "雷电术", "SKLightning_Operation_des"},
    {SKVenom_Surgery, Turn, venom, "毒液", "SKVenom_Surgery_Des"},
    {SKIgnite, Entry, passive<Marker::Ignite>, "点燃", "SKIgniteDes"},
    {SKCold, Entry, passive<Marker::Cold>, "寒冷", "SKColdDes"},
    {SKParalysis, Entry, passive<Marker::Paralysis>, "麻痹", "SKParalysisDes"},
    {SKMeteor_Shower, Turn, meteorShower, "流星火雨", "SKMeteor_Shower_des"},
    {SKThunderstruck, Turn, thunderstruck, "五雷轰顶", "SKThunderstruckDes"},
    {SKIce_Hurricane, Turn, iceHurricane, "寒冰飓风", "SKIce_Hurricane_Des"},
    {SKVenom_Splash, Turn, venomSplash, "毒液喷溅", "SKVenom_Splash_Des"},
    {SKPhysical_Resistance, Entry, passive<Marker::PhysicalResistance>, "物理抗性", "SKPhysical_Resistance_Des"},
    {SKMana_Shield, Entry, passive<Marker::ManaShield>, "魔法护盾", "SKMana_Shield_des"},
    {SKImmunity, Entry, passive<Marker::Immunity>, "免疫", "SKImmunityDes"},
    {SKShield_Surgery, Turn, shield, "护盾术", "SKShield_Surgery_Des"},
    {SKShelter, Turn, shelter, "庇护所", "SKShelterDes"},
    {SKDodge, Entry, passive<Marker::Dodge>, "闪躲", "SKDodgeDes"},
    {SKBlock, Entry, passive<Marker::Block>, "格挡", "SKBlockDes"},
    {SKSneak, Entry, sneak, "潜行", "SKSneakDes"},
    {SKInvisibility, Entry, passive<Marker::Invisibility>, "隐形术", "SKInvisibilityDes"},
    {SKDivine_Shield, Entry, passive<Marker::DivineShield>, "圣盾", "SKDivine_Shield_Des"},
    {SKReincarnated, Entry, passive<Marker::Reincarnation>, "转世重生", "SKReincarnatedDes"},
    {SKNirvana, Entry, passive<Marker::Nirvana>, "涅槃", "SKNirvanaDes"},
    {SKUnion_Contracts, Entry, unionContracts, "联盟的契约", "SKUnion_Contracts_Des"},
    {SKRoar_Devil, Entry, devilRoar, "恶魔的咆哮", "SKRoar_Devil_Des"},
    {SKHoly_Warsong, Entry, holyWarsong, "神圣的战歌", "SKHoly_Warsong_Des"},
    {SKHeala, Turn, heal, "治疗术", "SKHealaDes"},
    {SKRejuvenation, Turn, rejuvenation, "回春术", "SKRejuvenationDes"},
    {SKCure, Turn, cure, "治疗祷言", "SKCureDes"},
    {SKInspire, Turn, inspire, "鼓舞", "SKInspireDes"},
    {SKSacrifice, Entry, sacrifice, "献祭", "SKSacrificeDes"},
    {SKResurrection, Turn, resurrection, "复活术", "SKResurrectionDes"},
    {SKOwn_Explosion, Entry, passive<Marker::Explosion>, "自爆", "SKOwn_Explosion_Des"},
    {SkSwift, Entry, swift, "迅捷", "SkSwiftDes"},
    {SKDisperse, Turn, disperse, "驱散", "SKDisperseDes"},
    {SKViolent, Entry, passive<Marker::Frenzy>, "嗜血狂暴", "SKViolentDes"},
    {SKCombatReply, Entry, passive<Marker::CombatRecovery>, "战斗恢复", "SKCombatReplyDes"},
    {SKDemonHunter, Entry, passive<Marker::DemonHunter>, "恶魔猎人", "SKDemonHunterDes"},
    {SKDeicide, Entry, passive<Marker::GodSlayer>, "弑神者", "SKDeicideDes"},
    {SKSoulEater, Entry, passive<Marker::SoulEater>, "噬魂者", "SKSoulEaterDes"},
    {SKAfterimage, Entry, passive<Marker::Afterimage>, "残影术", "SKAfterimage"},
    {SKFightToWinOrDie, Entry, passive<Marker::LastStand>, "背水一战", "SKFightToWinOrDieDes"},
    {SKHoldStrength, Turn, holdStrength, "蓄力", "SKHoldStrengthDes"},
    {SKPyroblast, Turn, pyroblast, "炎爆术", "SKPyroblastDes"},
    {SKRingOfFrost, Turn, ringOfFrost, "霜冻之环", "SKRingOfFrostDes"},
    {SKChainLight, Turn, chainLight, "连锁闪电", "SKChainLightDes"},
    {SKBloodTouch, Entry, passive<Marker::BloodTouch>, "血之触摸", "SKBloodTouchDes"},
    {SKChainAttack, Turn, chainAttack, "连锁冲击", "SKChainAttackDes"},
    {SKRevenge, Entry, passive<Marker::Revenge>, "复仇", "SKRevengeDes"},
    {SKSoulResonant, Entry, passive<Marker::SoulResonance>, "心灵共振", "SKSoulResonantDes"},
    {SKDamnation, Turn, damnation, "诅咒", "SKDamnationDes"},
    {SKDevil, Entry, passive<Marker::Devil>, "魔", "SKDevilDes"},
    {SKGod, Entry, passive<Marker::God>, "神", "SKGodDes"},
    {SKTerran, Entry, passive<Marker::Terran>, "人", "SKTerranDes"},
    {SKGuard, Entry, passive<Marker::Guard>, "守护", "SKGuardDes"},
    {SKBlessing, Turn, blessing, "祝福", "SKBlessingDes"},
    {SKFanaticism, Entry, passive<Marker::Fanaticism>, "狂热", "SKFanaticismDes"},
    {SKDevilAbsorb, Entry, passive<Marker::DevilAbsorb>, "恶魔汲取", "SKDevilAbsorbDes"},
    {BossSkill_1, Turn, bossThunder, "五雷轰顶+", "BossSkill_1_Des"},
};

constexpr auto kSkillsById = [] {
    std::array<const SkillRow*, static_cast<int>(BossSkill_1) + 1> rows{};
    for (const SkillRow& row : kSkills) rows[static_cast<int>(row.id)] = &row;
    return rows;
}();

}  // namespace

std::span<const SkillRow> allSkills() { return kSkills; }

const SkillRow* findSkill(int id, Trigger trigger) {
    const SkillRow* row = id >= 0 && id < std::ssize(kSkillsById) ? kSkillsById[id] : nullptr;
    return row && row->trigger == trigger ? row : nullptr;
}

}  // namespace game
