#include "Classes/battle/effects/EffectTable.h"

#include <algorithm>

namespace game {
namespace {

using Code = EffectCode;
using enum Overlay::Trait;

constexpr unsigned kCovering = Upper | Fitted;
constexpr unsigned kBolt = Flash | Shake | FromSource | Icon | NoBossFlash | NoBossGlow;

constexpr Overlay kOverlays[] = {
    {Code::Hit1, "Normal1.wav", {nullptr, "kan_{:04}.png", 0.06f, 1, 9}, Glow::None, Flash | Shake | Upper},
    {Code::Hit2, "Normal3.wav", {nullptr, "yao_{:04}.png", 0.09f, 1, 10}, Glow::None, Flash | Shake | Upper},
    {Code::Hit3, "Normal3.wav", {nullptr, "yao_{:04}.png", 0.09f, 1, 10}, Glow::None, Flash | Shake | Upper},
    {Code::Hit4, "Normal4.wav", {nullptr, "zhua_{:04}.png", 0.1f, 1, 5}, Glow::None, Flash | Shake | Upper},
    {Code::Buckler, "Buff.wav", {"dun.plist", "dun_{:04}.png", 0.04f, 1}, Glow::None, Fitted},
    {Code::Venom, "Venom-1.wav", {"duye.plist", "du_{:04}.png", 0.04f, 2}, Glow::None, Flash | Shake | Icon},
    {Code::Dizziness,
     "Lose.wav",
     {"shuaib.plist", "shuaiban_{}.png", 0.04f},
     Glow::None,
     Flash | Shake | Upper | Control},
    {Code::AddAttack,
     "Enhance.wav",
     {"AddATK.plist", "a{:04}.png", 0.04f, 1},
     Glow::Red,
     Shake | kCovering | Control,
     1.2f},
    {Code::AddLife, nullptr, {"AddLife.plist", "x{:04}.png", 0.04f, 1}, Glow::Blue, Flash | Shake | kCovering, 1.2f},
    {Code::Block, "Buff.wav", {"gedang.plist", "d{:04}.png", 0.04f, 1}, Glow::None, Flash | Shake | Upper},
    {Code::Deterrence, nullptr, {"reduceATK.plist", "jg{:04}.png", 0.04f, 1}, Glow::None, Flash | Shake | Upper},
    {Code::Sacrifice,
     nullptr,
     {"xianji.plist", "xian_{:04}.png", 0.04f, 1},
     Glow::None,
     Flash | NoBossFlash | Shake | kCovering,
     1.2f},
    {Code::Rebirth,
     "Reincarnation.wav",
     {"fuhuo.plist", "cs{:04}.png", 0.04f, 1},
     Glow::None,
     Flash | Shake | kCovering | Control,
     1.2f},
    {Code::DemonAura,
     "Enhance.wav",
     {"emo.plist", "emo_{:04}.png", 0.06f, 1},
     Glow::Blue,
     NoBossGlow | Shake | kCovering | Control,
     1.2f},
    {Code::TerranAura, "Enhance.wav", {"renzhu.plist", "lmqiyue_{}.png", 0.05f, 1}, Glow::Blue, Upper},
    {Code::ProtossAura,
     "Enhance.wav",
     {"shenzu.plist", "shenzu_{:04}.png", 0.08f, 1},
     Glow::Yellow,
     Shake | Upper | Control},
    {Code::Lightning, nullptr, {"leidians.plist", "ld_{}.png", 0.04f}, Glow::Yellow, kBolt},
    {Code::Shock, "Lose.wav", {"zhengd.plist", "zd_{}.png", 0.04f}, Glow::None, Flash | Shake | Upper | Control},
    {Code::Fireball, nullptr, {"huoqiu.plist", "hq_{}.png", 0.05f}, Glow::Red, kBolt},
    {Code::IceBolt, nullptr, {"binduans.plist", "bd_{}.png", 0.04f}, Glow::Blue, kBolt},
    {Code::PhysicalResistance,
     "Strengthen.wav",
     {"wul_kang.plist", "wl_{}.png", 0.07f},
     Glow::Yellow,
     Flash | FromSource,
     1.1f},
    {Code::ManaShield, "Progress.wav", {"MofaHud.plist", "mofahudun_{}.png", 0.03f}, Glow::Blue, Flash | FromSource},
    {Code::Backstab, "lianji.wav", {"bc.plist", "bc_{}.png", 0.03f}, Glow::Yellow, Flash | FromSource},
    {Code::Bloodthirst, nullptr, {"shixue.plist", "sx_{}.png", 0.08f}, Glow::Red, Flash},
    {Code::Shelter, "Strengthen.wav", {"bhs.plist", "bhusuo_{}.png", 0.04f}, Glow::None, Flash | FromSource},
    {Code::Vampire, "Cure.wav", {"xiXueGui.plist", "xixg_{}.png", 0.03f}, Glow::Red, Flash | FromSource},
    {Code::Senescence, nullptr, {"ShuaiLao.plist", "sl_{}.png", 0.04f}, Glow::None, Flash | FromSource},
    {Code::Rejuvenation, nullptr, {"hcs.plist", "hcs_{}.png", 0.11f}, Glow::Blue, Flash | FromSource},
    {Code::DivineShield, "Buff.wav", {"shengdun.plist", "shengdun_{}.png", 0.05f}, Glow::Red, Flash | FromSource, 1.1f},
    {Code::Immune, nullptr, {"miayi.plist", "my_{}.png", 0.09f}, Glow::Blue, Flash | FromSource | NoBossGlow},
    {Code::Nirvana, nullptr, {"niepan.plist", "niepan_{}.png", 0.09f}, Glow::None, Flash | FromSource, 1.5f},
    {Code::Shield, nullptr, {"huduns.plist", "hudunshu_{}.png", 0.08f}, Glow::Yellow, Flash},
    {Code::Explosion, nullptr, {"zibao_.plist", "zb_{}.png", 0.08f}, Glow::Red, Flash | FromSource},
    {Code::Puncture, "lianji.wav", {"chuanci.plist", "cci_{}.png", 0.06f}, Glow::None, Flash | Shake | FromSource},
    {Code::Spikes, "Normal3.wav", {"jianci.plist", "JC_{}.png", 0.04f}, Glow::None, Shake | FromSource, 1.5f},
    {Code::Cleanse, "Reincarnation.wav", {"qusan.plist", "qusan_{}.png", 0.04f}, Glow::None, FromSource, 1.4f},
    {Code::Frenzy, "Normal4.wav", {"kuangbao.plist", "KB_{}.png", 0.06f}, Glow::None, FromSource, 1.5f},
    {Code::Swift, "Update.wav", {"xunjie.plist", "IMG_0105_1_{:05}.png", 0.09f}, Glow::None, FromSource, 1.4f},
};

constexpr std::pair<Code, SkillSheet> kSkillSheets[] = {
    {Code::CombatRecovery, {"combatReply.wav", {"CombatReply.plist", "combatReply{}.png", 0.05f}}},
    {Code::DemonHunter, {"shenQiang.wav", {"DemonHunter.plist", "demonHunter{}.png", 0.05f}}},
    {Code::GodSlayer, {"deicide.wav", {"Deicide.plist", "deicide{}.png", 0.05f}}},
    {Code::SoulEater, {"soulEater.wav", {"SoulEater.plist", "soulEater{}.png", 0.06f}}},
    {Code::Afterimage, {"after.wav", {"afterImage.plist", "afterImage{}.png", 0.1f}}},
    {Code::God, {"shenDun.wav", {"SKGod.plist", "sKGod{}.png", 0.05f}}},
    {Code::LastStand, {"fightOrDie.wav", {"FightToWinOrDie.plist", "fightToWinOrDie{}.png", 0.1f}}},
    {Code::DevilAbsorb, {"devilAbsorb.wav", {"DevilAbsorb.plist", "devilAbsorb{}.png", 0.1f}}},
    {Code::Revenge, {"revenge.wav", {"Revenge.plist", "revenge{}.png", 0.1f}}},
    {Code::Fanaticism, {"fanaticism.wav", {"Fanaticism.plist", "fanaticism{}.png", 0.05f}}},
    {Code::ChainAttack, {"chainAttack.wav", {"ChainAttack.plist", "chainAttack{}.png", 0.05f}}},
    {Code::Devil, {"devil.wav", {"Devil.plist", "devil{}.png", 0.08f}}},
    {Code::Guard, {"guard.wav", {"Guard.plist", "guard{}.png", 0.05f}}},
    {Code::Terran, {"terran.wav", {"Terran.plist", "terran{}.png", 0.1f}}},
    {Code::SoulResonance, {"soulResonant.wav", {"SoulResonant.plist", "soulResonant{}.png", 0.05f}}},
    {Code::HoldStrength, {"HoldStrength.wav", {"HoldStrength.plist", "holdStrength{}.png", 0.03f}}},
    {Code::BloodTouch, {"bloodTouch.wav", {"BloodTouch.plist", "bloodTouch{}.png", 0.03f}}},
    {Code::Blessing, {"blessing.wav", {"Blessing.plist", "blessing{}.png", 0.04f}}},
    {Code::Damnation, {"Damnation.wav", {"Damnation.plist", "damnation{}.png", 0.04f}}},
};

constexpr std::pair<AreaBurst, SkillSheet> kAreaBursts[] = {
    {AreaBurst::VenomSplash, {"combatReply.wav", {"Venom_Splash.plist", "Venom_Splash_{}.png", 0.065f}}},
    {AreaBurst::MeteorShower, {"combatReply.wav", {"Meteor_Shower_1.plist", "Meteor_Shower_{}.png", 0.054f}}},
    {AreaBurst::Thunderstruck, {"combatReply.wav", {"thunderstruck.plist", "Thunderstruck_{}.png", 0.08f}}},
    {AreaBurst::IceHurricane, {nullptr, {"Ice_Hurricane.plist", "Ice_Hurricane_{}.png", 0.05f}}},
};

const SkillSheet* lookUp(const auto& table, auto key) {
    for (const auto& [name, sheet] : table) {
        if (name == key) return &sheet;
    }
    return nullptr;
}

}  // namespace

const Overlay* findOverlay(EffectCode code) {
    const Overlay* row = std::ranges::find(kOverlays, code, &Overlay::code);
    return row == std::end(kOverlays) ? nullptr : row;
}

const SkillSheet* findSkillSheet(EffectCode code) { return lookUp(kSkillSheets, code); }
const SkillSheet* findSkillSheet(AreaBurst burst) { return lookUp(kAreaBursts, burst); }

}  // namespace game
