/*
 * Maps effect codes and area bursts to constant rows of sound, frames, glow and traits, and works
 * out which sprite sheets they need. The find functions return a pointer to a row that lives as
 * long as the program, or null when the code has no row in that table. DamageAnimation draws from
 * these rows, and the sheet lists at the end go through the same lookups, so changing a row's
 * sheet changes both what is drawn and what is listed. Each list keeps the order in which sheets
 * were first met and names a sheet once.
 */
#include "Classes/battle/effects/EffectTable.h"

#include <algorithm>
#include <string_view>

#include "Classes/battle/skills/SkillTable.h"

namespace game {
namespace {

using enum Overlay::Trait;

// Upper places the sprite at 0.625 of the card's height instead of the middle, and Fitted then
// passes it through fit() with the row's scale.
constexpr unsigned kCovering = Upper | Fitted;
// Shared by Lightning, Fireball and IceBolt. The boss is spared their flash and glow but still
// shakes, since Shake has no such exception.
constexpr unsigned kBolt = Flash | Shake | FromSource | Icon | NoBossFlash | NoBossGlow;

// clang-format off
// Card overlays: sound, frames, glow, traits, scale.
constexpr Overlay DamageAnimation1{"Normal1.wav", {nullptr, "kan_{:04}.png", 0.06f, 1, 9},
                                   Glow::None, Flash | Shake | Upper};
// A null sheet marks frames that belong to no sprite sheet. The sheet lists further down skip it.
constexpr Overlay DamageAnimation2{"Normal3.wav", {nullptr, "yao_{:04}.png", 0.09f, 1, 10},
                                   Glow::None, Flash | Shake | Upper};
constexpr Overlay DamageAnimation3{"Normal3.wav", {nullptr, "yao_{:04}.png", 0.09f, 1, 10},
                                   Glow::None, Flash | Shake | Upper};
constexpr Overlay DamageAnimation4{"Normal4.wav", {nullptr, "zhua_{:04}.png", 0.1f, 1, 5},
                                   Glow::None, Flash | Shake | Upper};
// With neither Flash nor Shake the card itself stays still while the sprite plays over it.
constexpr Overlay dunAnimation{"Buff.wav", {"dun.plist", "dun_{:04}.png", 0.04f, 1}, Glow::None, Fitted};
// Icon makes showOverlay() put the record's status icon on the card, and it also makes showsIcon()
// true, so the icon's sheet gets listed.
constexpr Overlay VenomAnimation{"Venom-1.wav", {"duye.plist", "du_{:04}.png", 0.04f, 2},
                                 Glow::None, Flash | Shake | Icon};
// showControl() takes over for this row and the Shock row: their frames loop on the card until the
// control mark is removed, where the other overlays play once.
constexpr Overlay DizzinessAnimation{"Lose.wav", {"shuaib.plist", "shuaiban_{}.png", 0.04f},
                                     Glow::None, Flash | Shake | Upper | Control};
// Control tags the sprite with the number of the Control icon. Unlike the Dizziness and Shock
// sprites, this one still plays only once.
constexpr Overlay AddAtkAnimation{"Enhance.wav", {"AddATK.plist", "a{:04}.png", 0.04f, 1},
                                  Glow::Red, Shake | kCovering | Control, 1.2f};
// A null sound is allowed: showOverlay() tests it and plays nothing.
constexpr Overlay AddLifeAnimation{nullptr, {"AddLife.plist", "x{:04}.png", 0.04f, 1},
                                   Glow::Blue, Flash | Shake | kCovering, 1.2f};
constexpr Overlay BlockAnimation{"Buff.wav", {"gedang.plist", "d{:04}.png", 0.04f, 1},
                                 Glow::None, Flash | Shake | Upper};
constexpr Overlay DeterrenceAnimation{nullptr, {"reduceATK.plist", "jg{:04}.png", 0.04f, 1},
                                      Glow::None, Flash | Shake | Upper};
// Against the boss this loses its flash but keeps the shake, which is tested on its own.
constexpr Overlay SacrificeAnimation{nullptr, {"xianji.plist", "xian_{:04}.png", 0.04f, 1},
                                     Glow::None, Flash | NoBossFlash | Shake | kCovering, 1.2f};
constexpr Overlay FuHuoAnimation{"Reincarnation.wav", {"fuhuo.plist", "cs{:04}.png", 0.04f, 1},
                                 Glow::None, Flash | Shake | kCovering | Control, 1.2f};
constexpr Overlay emoAnimation{"Enhance.wav", {"emo.plist", "emo_{:04}.png", 0.06f, 1},
                               Glow::Blue, NoBossGlow | Shake | kCovering | Control, 1.2f};
constexpr Overlay renzuAnimation{"Enhance.wav", {"renzhu.plist", "lmqiyue_{}.png", 0.05f, 1}, Glow::Blue, Upper};
constexpr Overlay shenzuAnimation{"Enhance.wav", {"shenzu.plist", "shenzu_{:04}.png", 0.08f, 1},
                                  Glow::Yellow, Shake | Upper | Control};
constexpr Overlay liedianshu{nullptr, {"leidians.plist", "ld_{}.png", 0.04f}, Glow::Yellow, kBolt};
constexpr Overlay zhendanAnimation{"Lose.wav", {"zhengd.plist", "zd_{}.png", 0.04f},
                                   Glow::None, Flash | Shake | Upper | Control};
constexpr Overlay huoqiuAnimation{nullptr, {"huoqiu.plist", "hq_{}.png", 0.05f}, Glow::Red, kBolt};
constexpr Overlay bingqiuAnimation{nullptr, {"binduans.plist", "bd_{}.png", 0.04f}, Glow::Blue, kBolt};
// Flash without Shake makes the card jitter instead. FromSource starts the particle with the
// actor's sprite as well as the target's, where other rows pass the target alone.
constexpr Overlay wuliAnimation{"Strengthen.wav", {"wul_kang.plist", "wl_{}.png", 0.07f},
                                Glow::Yellow, Flash | FromSource, 1.1f};
constexpr Overlay mofaAnimation{"Progress.wav", {"MofaHud.plist", "mofahudun_{}.png", 0.03f},
                                Glow::Blue, Flash | FromSource};
constexpr Overlay beiciAnimation{"lianji.wav", {"bc.plist", "bc_{}.png", 0.03f}, Glow::Yellow, Flash | FromSource};
constexpr Overlay shixueAnimation{nullptr, {"shixue.plist", "sx_{}.png", 0.08f}, Glow::Red, Flash};
constexpr Overlay bihusAnimation{"Strengthen.wav", {"bhs.plist", "bhusuo_{}.png", 0.04f},
                                 Glow::None, Flash | FromSource};
constexpr Overlay xixueguiAnimation{"Cure.wav", {"xiXueGui.plist", "xixg_{}.png", 0.03f},
                                    Glow::Red, Flash | FromSource};
constexpr Overlay shuailaoAnimation{nullptr, {"ShuaiLao.plist", "sl_{}.png", 0.04f}, Glow::None, Flash | FromSource};
constexpr Overlay HcsAnimation{nullptr, {"hcs.plist", "hcs_{}.png", 0.11f}, Glow::Blue, Flash | FromSource};
constexpr Overlay ShendunAnimation{"Buff.wav", {"shengdun.plist", "shengdun_{}.png", 0.05f},
                                   Glow::Red, Flash | FromSource, 1.1f};
constexpr Overlay mianyiAnimation{nullptr, {"miayi.plist", "my_{}.png", 0.09f},
                                  Glow::Blue, Flash | FromSource | NoBossGlow};
constexpr Overlay niepanAnimation{nullptr, {"niepan.plist", "niepan_{}.png", 0.09f},
                                  Glow::None, Flash | FromSource, 1.5f};
// Without FromSource the particle is played on the target alone, so the actor's sprite is not
// needed.
constexpr Overlay hudunsAnimation{nullptr, {"huduns.plist", "hudunshu_{}.png", 0.08f}, Glow::Yellow, Flash};
constexpr Overlay zibaoAnimation{nullptr, {"zibao_.plist", "zb_{}.png", 0.08f}, Glow::Red, Flash | FromSource};
// On a board this sprite is placed by addOverlaySprite()'s early return, so a scale, Upper, Fitted
// or Control added here would act only when there is no board.
constexpr Overlay chuanciAnimation{"lianji.wav", {"chuanci.plist", "cci_{}.png", 0.06f},
                                   Glow::None, Flash | Shake | FromSource};
// Shake without Flash moves the card but never turns it red.
constexpr Overlay jianciAnimation{"Normal3.wav", {"jianci.plist", "JC_{}.png", 0.04f},
                                  Glow::None, Shake | FromSource, 1.5f};
// Neither Flash nor Shake is set here or in the Frenzy and Swift rows, so the card does not move;
// only the particle and the enlarged sprite show.
constexpr Overlay qusanAnimation{"Reincarnation.wav", {"qusan.plist", "qusan_{}.png", 0.04f},
                                 Glow::None, FromSource, 1.4f};
constexpr Overlay kuangbaoAnimation{"Normal4.wav", {"kuangbao.plist", "KB_{}.png", 0.06f},
                                    Glow::None, FromSource, 1.5f};
constexpr Overlay xunjieAnimation{"Update.wav", {"xunjie.plist", "IMG_0105_1_{:05}.png", 0.09f},
                                  Glow::None, FromSource, 1.4f};

// Skill sheets: sound, frames.
constexpr SkillSheet combatReplyAnimation{"combatReply.wav", {"CombatReply.plist", "combatReply{}.png", 0.05f}};
// Skill sheets carry no traits. They are drawn at the centre of the card without glow, flash or
// shake, so an effect that needs those belongs among the overlays.
constexpr SkillSheet shenQiangAnimation{"shenQiang.wav", {"DemonHunter.plist", "demonHunter{}.png", 0.05f}};
constexpr SkillSheet deicideAnimation{"deicide.wav", {"Deicide.plist", "deicide{}.png", 0.05f}};
constexpr SkillSheet soulEaterAnimation{"soulEater.wav", {"SoulEater.plist", "soulEater{}.png", 0.06f}};
constexpr SkillSheet afterImageAnimation{"after.wav", {"afterImage.plist", "afterImage{}.png", 0.1f}};
constexpr SkillSheet shenDunAnimation{"shenDun.wav", {"SKGod.plist", "sKGod{}.png", 0.05f}};
constexpr SkillSheet fightOrDieAnimation{"fightOrDie.wav", {"FightToWinOrDie.plist", "fightToWinOrDie{}.png", 0.1f}};
constexpr SkillSheet devilAbsorbAnimation{"devilAbsorb.wav", {"DevilAbsorb.plist", "devilAbsorb{}.png", 0.1f}};
constexpr SkillSheet revengeanimation{"revenge.wav", {"Revenge.plist", "revenge{}.png", 0.1f}};
constexpr SkillSheet fanaticismAnimation{"fanaticism.wav", {"Fanaticism.plist", "fanaticism{}.png", 0.05f}};
// The only sheet that DamageAnimation turns, in quarter turns by the record's direction.
constexpr SkillSheet chainAttackAnimation{"chainAttack.wav", {"ChainAttack.plist", "chainAttack{}.png", 0.05f}};
constexpr SkillSheet devilAnimation{"devil.wav", {"Devil.plist", "devil{}.png", 0.08f}};
constexpr SkillSheet guardAnimation{"guard.wav", {"Guard.plist", "guard{}.png", 0.05f}};
constexpr SkillSheet terranAnimation{"terran.wav", {"Terran.plist", "terran{}.png", 0.1f}};
constexpr SkillSheet soulResonantAnimation{"soulResonant.wav", {"SoulResonant.plist", "soulResonant{}.png", 0.05f}};
constexpr SkillSheet HoldStrengthAnimantion{"HoldStrength.wav", {"HoldStrength.plist", "holdStrength{}.png", 0.03f}};
constexpr SkillSheet bloodTouchAnimation{"bloodTouch.wav", {"BloodTouch.plist", "bloodTouch{}.png", 0.03f}};
constexpr SkillSheet blessingAnimation{"blessing.wav", {"Blessing.plist", "blessing{}.png", 0.04f}};
// The only sheet drawn at the record's own scale; the others are given 1.
constexpr SkillSheet damnationAnimation{"Damnation.wav", {"Damnation.plist", "damnation{}.png", 0.04f}};
// This row and the three after it are area bursts. They are found by AreaBurst, not by effect
// code, and are played by showAreaBurst().
constexpr SkillSheet Venom_SplashAnimation{"combatReply.wav", {"Venom_Splash.plist", "Venom_Splash_{}.png", 0.065f}};
constexpr SkillSheet Meteor_ShowerAnimation{"combatReply.wav",
                                            {"Meteor_Shower_1.plist", "Meteor_Shower_{}.png", 0.054f}};
constexpr SkillSheet thunderstruckAnimation{"combatReply.wav", {"thunderstruck.plist", "Thunderstruck_{}.png", 0.08f}};
constexpr SkillSheet Ice_HurricaneAnimation{nullptr, {"Ice_Hurricane.plist", "Ice_Hurricane_{}.png", 0.05f}};
// clang-format on

}  // namespace

// DamageAnimation::show() asks here first, so adding a code takes it away from its case in show()
// and from the skill sheets.
const Overlay* findOverlay(EffectCode code) {
    switch (code) {
        case EffectCode::Hit1: return &DamageAnimation1;
        case EffectCode::Hit2: return &DamageAnimation2;
        case EffectCode::Hit3: return &DamageAnimation3;
        case EffectCode::Hit4: return &DamageAnimation4;
        case EffectCode::Buckler: return &dunAnimation;
        case EffectCode::Venom: return &VenomAnimation;
        case EffectCode::Dizziness: return &DizzinessAnimation;
        case EffectCode::AddAttack: return &AddAtkAnimation;
        case EffectCode::AddLife: return &AddLifeAnimation;
        case EffectCode::Block: return &BlockAnimation;
        case EffectCode::Deterrence: return &DeterrenceAnimation;
        case EffectCode::Sacrifice: return &SacrificeAnimation;
        case EffectCode::Rebirth: return &FuHuoAnimation;
        case EffectCode::DemonAura: return &emoAnimation;
        case EffectCode::TerranAura: return &renzuAnimation;
        case EffectCode::ProtossAura: return &shenzuAnimation;
        case EffectCode::Lightning: return &liedianshu;
        case EffectCode::Shock: return &zhendanAnimation;
        case EffectCode::Fireball: return &huoqiuAnimation;
        case EffectCode::IceBolt: return &bingqiuAnimation;
        case EffectCode::PhysicalResistance: return &wuliAnimation;
        case EffectCode::ManaShield: return &mofaAnimation;
        case EffectCode::Backstab: return &beiciAnimation;
        case EffectCode::Bloodthirst: return &shixueAnimation;
        case EffectCode::Shelter: return &bihusAnimation;
        case EffectCode::Vampire: return &xixueguiAnimation;
        case EffectCode::Senescence: return &shuailaoAnimation;
        case EffectCode::Rejuvenation: return &HcsAnimation;
        case EffectCode::DivineShield: return &ShendunAnimation;
        case EffectCode::Immune: return &mianyiAnimation;
        case EffectCode::Nirvana: return &niepanAnimation;
        case EffectCode::Shield: return &hudunsAnimation;
        case EffectCode::Explosion: return &zibaoAnimation;
        case EffectCode::Puncture: return &chuanciAnimation;
        case EffectCode::Spikes: return &jianciAnimation;
        case EffectCode::Cleanse: return &qusanAnimation;
        case EffectCode::Frenzy: return &kuangbaoAnimation;
        case EffectCode::Swift: return &xunjieAnimation;
        // Null is an ordinary answer: it tells the caller to go on to the next table.
        default: return nullptr;
    }
}

const SkillSheet* findSkillSheet(EffectCode code) {
    switch (code) {
        case EffectCode::CombatRecovery: return &combatReplyAnimation;
        case EffectCode::DemonHunter: return &shenQiangAnimation;
        case EffectCode::GodSlayer: return &deicideAnimation;
        case EffectCode::SoulEater: return &soulEaterAnimation;
        case EffectCode::Afterimage: return &afterImageAnimation;
        case EffectCode::God: return &shenDunAnimation;
        case EffectCode::LastStand: return &fightOrDieAnimation;
        case EffectCode::DevilAbsorb: return &devilAbsorbAnimation;
        case EffectCode::Revenge: return &revengeanimation;
        case EffectCode::Fanaticism: return &fanaticismAnimation;
        case EffectCode::ChainAttack: return &chainAttackAnimation;
        case EffectCode::Devil: return &devilAnimation;
        case EffectCode::Guard: return &guardAnimation;
        case EffectCode::Terran: return &terranAnimation;
        case EffectCode::SoulResonance: return &soulResonantAnimation;
        case EffectCode::HoldStrength: return &HoldStrengthAnimantion;
        case EffectCode::BloodTouch: return &bloodTouchAnimation;
        case EffectCode::Blessing: return &blessingAnimation;
        case EffectCode::Damnation: return &damnationAnimation;
        // showSkillSheet() does not expect null, so a code that ends up there needs a row above.
        default: return nullptr;
    }
}

const SkillSheet* findSkillSheet(AreaBurst burst) {
    switch (burst) {
        case AreaBurst::VenomSplash: return &Venom_SplashAnimation;
        case AreaBurst::MeteorShower: return &Meteor_ShowerAnimation;
        case AreaBurst::Thunderstruck: return &thunderstruckAnimation;
        case AreaBurst::IceHurricane: return &Ice_HurricaneAnimation;
        // Covers a record without a burst; showAreaBurst() and the sheet lists then do nothing for
        // it.
        default: return nullptr;
    }
}

const Bolt* findBolt(EffectCode code) {
    // The rows are static because the callers keep pointers and references to them: showBolt()'s
    // callback still reads the spread and boom reels after the lookup is long over.
    static constexpr Bolt kPyroblast{"damnation.wav",
                                     {"Pyroblast.plist", "pyroblastL{}.png", 0.03f, 0, 16},
                                     {"Pyroblast.plist", "pyroblast{}.png", 0.03f, 0, 8},
                                     {"Pyroblast.plist", "pyroblastBoom{}.png", 0.03f, 0, 14}};
    static constexpr Bolt kRingOfFrost{"ringOfForst.wav",
                                       {"RingOfFrost.plist", "ringOfFrostL{}.png", 0.03f, 0, 14},
                                       {"RingOfFrost.plist", "ringOfFrost{}.png", 0.03f, 0, 8},
                                       {"RingOfFrost.plist", "ringOfFrostBoom{}.png", 0.03f, 0, 14}};
    switch (code) {
        case EffectCode::Pyroblast: return &kPyroblast;
        case EffectCode::RingOfFrost: return &kRingOfFrost;
        default: return nullptr;
    }
}

// Has to agree with the places where DamageAnimation draws the record's icon. For overlays that is
// the Icon trait; MagicHit and GroupDamage have no row and draw it through
// methodMagicDamageAction(), so they are named here. A new method that draws the icon must be
// added too, or its sheet is left out of the list.
bool showsIcon(EffectCode code) {
    if (const Overlay* row = findOverlay(code)) return row->has(Overlay::Icon);
    return code == EffectCode::MagicHit || code == EffectCode::GroupDamage;
}

namespace {

std::vector<const char*> sheetsOf(EffectCode code) {
    // The tables are asked in turn and the first match wins, with overlays first as in show(). The
    // result can hold a null sheet, as for Hit1, or the same sheet three times, as for Pyroblast;
    // add() sorts out both.
    if (const Overlay* row = findOverlay(code)) return {row->reel.sheet};
    if (const SkillSheet* row = findSkillSheet(code)) return {row->reel.sheet};
    if (const Bolt* bolt = findBolt(code)) return {bolt->flight.sheet, bolt->spread.sheet, bolt->boom.sheet};
    // These reels are used outside the tables, so their sheets must be named by hand. A code
    // unknown here gives an empty list, not an error.
    switch (code) {
        case EffectCode::ChainLight: return {kChainLink.sheet, kChainStrip.sheet};
        case EffectCode::Banish: return {kBanishment.sheet};
        case EffectCode::Raise: return {kRaising.sheet};
        default: return {};
    }
}

/// Each sheet once, without the frames that need none.
void add(std::vector<const char*>& sheets, const std::vector<const char*>& more) {
    for (const char* sheet : more) {
        // Null is tested first, since a string_view cannot be made from it. Comparing through
        // string_view compares the text; plain pointers could differ for two equal names.
        // Pyroblast's three reels thus add one sheet.
        if (sheet && std::ranges::find(sheets, std::string_view(sheet)) == sheets.end()) sheets.push_back(sheet);
    }
}

void add(std::vector<const char*>& sheets, const Look& look) {
    add(sheets, sheetsOf(look.code));
    // The burst is looked up by its own type, so it picks the AreaBurst overload. No row means no
    // sheet to add.
    if (const SkillSheet* burst = findSkillSheet(look.burst)) add(sheets, {burst->reel.sheet});
    add(sheets, {CardMarks::sheetOf(look.icon)});
}

}  // namespace

std::vector<const char*> sheetsShownBy(const Effect& record) {
    std::vector<const char*> sheets;
    add(sheets, Look{record.code});
    add(sheets, Look{record.burst});
    // A record may carry an icon that its effect does not draw. Its sheet is listed only when
    // showsIcon() says that it will be seen.
    if (showsIcon(record.code)) add(sheets, Look{record.icon});
    return sheets;
}

std::vector<const char*> sheetsShownBy(int skillId) {
    std::vector<const char*> sheets;
    const SkillRow* row = findSkill(skillId, Trigger::Entry);
    // The Entry row wins, and the Turn row is read only when there is none, so the looks of the
    // two are never joined. A skill with neither gives an empty list.
    if (!row) row = findSkill(skillId, Trigger::Turn);
    if (row) {
        for (const Look& look : row->looks) add(sheets, look);
    }
    return sheets;
}

std::vector<const char*> sheetsShownIn(const Battle& battle) {
    std::vector<const char*> sheets;
    for (const Side* side : {&battle.player, &battle.opponent}) {
        for (const auto& card : side->deck) {
            // Walks the skills of each card in both decks. Passing every skill's list through
            // add() again keeps a sheet shared by several cards, or by both sides, to a single
            // entry.
            for (const SkillSlot& skill : card->skills) add(sheets, sheetsShownBy(skill.id));
        }
    }
    return sheets;
}

}  // namespace game
