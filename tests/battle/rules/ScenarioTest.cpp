// Every skill in one action with scripted rolls. The expected numbers are worked out by hand.
#include "Classes/battle/rules/StatusAgeing.h"
#include "tests/battle/rules/RulesTest.h"

namespace game {
namespace {

using enum SkillId;

// Gives the normal attack the same type as the table's skills, so it fits the skill column; play()
// casts it back to int for Skill.
constexpr SkillId kNormal{Skill::kNormalAttack};
// Life and maximum life that lineUp() gives both heroes. The outcome prints a hero only when his
// life differs from this, so an outcome without "foe=" also claims that the enemy hero still has
// 10000.
constexpr int kHeroLife = 10000;
// One scenario starts a card at this value minus one and lets a hit raise its attack. The expected
// 2147483647 shows that the sum stops at the limit instead of wrapping to a negative number.
constexpr int kMaxInt = std::numeric_limits<int>::max();

// One card on the board. The table fills it by position as well as by name, so the field order
// matters: {{SKPuncture}, 5000, 1010} means skills, hp, atk. A field inserted in the middle would
// silently shift those numbers.
struct Fighter {
    std::vector<SkillId> skills;  // Entry skills that have run already.
    // Current life, independent of orgLife. It may lie above it: the vampire that starts at 6000
    // of 5000 stays at 6000, because healing never lowers life.
    int hp = 5000;
    int atk = 1000;
    // Life handed to setStats(), which limits healing. A vampire at 4950 of 5000 ends at 5000 and
    // does not gain the full 200 that one at 4000 gets.
    int orgLife = 5000;
    // The race skills compare this value, so scenarios about them set it explicitly, as in kDemon,
    // whom the demon hunter hits for 1600 where a plain card takes 1000.
    Race race = Race::Experience;
    // Becomes the card's list_id, by which chain attack picks its further targets. In that
    // scenario the card of kind "other" keeps 5000 while its neighbours of the first target's kind
    // drop to 3800.
    const char* kind = "";
};

// One row of the table: the board, the rolls, the action and the expected result. play() runs it
// on a battle of its own, so rows do not depend on each other's boards.
struct Scenario {
    const char* name;
    // The skill that the caster uses in its turn, unlike the skills of a Fighter, which lineUp()
    // has already run.
    SkillId skill;
    // The index in the list is the position on the field. Dead cards keep their place, so kDead
    // can be put in front to leave a slot without a living defender.
    std::vector<Fighter> own;
    std::vector<Fighter> foes;
    // Rolls in the order in which the rules ask for them. A chance p succeeds up to a draw of 100p
    // - 1: bloodthirst at one half works with 49, which is 0.50, and fails with 50, which is 0.51.
    // Too few draws throw, and leftover ones fail the test.
    std::vector<int> draws;
    /// Life/attack of each card with its statuses and their rounds: Protection, Buff, Lethal wound, Debuff,
    /// Harm per turn, Control. Then whatever else changed.
    const char* outcome;
    // Null skips this comparison. Any text is compared, even an empty one, which demands that the
    // action left nothing but cues. With several repetitions the codes of all of them are joined.
    const char* effects = nullptr;  // Their codes, without cues.
    // Index into own of the card that acts, not of its target.
    int at = 0;
    bool boss = false;
    // Repeats the whole action on the same battle, so statuses, lost life and used shield charges
    // carry over from one action to the next.
    int times = 1;
    int refreshes = 0;  // Turns that every card then lives through.
    // Runs once, after both sides stand and their entry effects are cleared, and before the
    // action. It is a plain function pointer, so helpers take their numbers as template arguments,
    // and a lambda works only without captures.
    void (*prepare)(Battle&) = nullptr;
};

// Field defaults make this a 5000/1000 card without skills, the yardstick for most rows: it takes
// 1000 from its twin and drops to 4000.
const Fighter kPlain;
// Still occupies its slot with 0 life. A normal attack on that slot goes through to the hero, who
// falls from 10000 to 9000.
const Fighter kDead{.hp = 0};
// SKSneak runs during lineUp(), so the card starts the action with one round of protection,
// printed as P1.
const Fighter kHidden{{SKSneak}};
const Fighter kImmune{{SKImmunity}};
// Costs extra draws, because each evadable effect on it rolls: 49 evades and 50 does not. A bolt
// rolls twice, so with draws 50 and 49 the second roll still saves the card.
const Fighter kElusive{{SKAfterimage}};
const Fighter kProtoss{.race = Race::Protoss};
const Fighter kDemon{.race = Race::Demon};
const Fighter kTerran{.race = Race::Terran};

// Fills the player's graveyard with Count cards that never stood on the field. The count matters
// to the rules: three graves turn the revenge hit from 1000 into 1300, and are too few for a
// resurrection.
template <int Count>
void bury(Battle& battle) {
    for (int i = 0; i < Count; ++i) {
        // The growing life tells the graves apart: 700, 701, 702. An outcome of raised=700/70
        // therefore names the first buried card. dealt() puts the card in the deck, so it stays
        // alive while the graveyard holds a bare pointer.
        Card* card = dealt(battle.player, makeCard(700 + i, 70));
        // Zeroing both comes after the stats are set, so a raised card that shows 700/70 proves
        // that its original stats came back.
        card->hp = card->atk = 0;
        battle.player.graveyard.push_back(card);
    }
}

// Puts a three-round lethal wound on the player's card at Position, which must exist. In "cure"
// the wounded card gains 90 life where its unwounded twin gains 300.
template <int Position>
void wound(Battle& battle) {
    battle.player.field[Position]->add(StatusList::LethalWound, {Status::Lethal, 0.3f, true, 3});
}

// Changes the life but leaves the maximum at 10000. Blessing then turns 9500 into 9700, stops 9850
// at 10000, and leaves 12000 alone.
template <int Life>
void setHeroLife(Battle& battle) {
    battle.player.life = Life;
}

void shieldFoe(Battle& battle) {
    // The marker and the charges belong together; describe() shows the charges only while the
    // marker is set. Two charges cover two hits of 250 each, and the third hit costs the full
    // 1000: 5000 - 250 - 250 - 1000 = 3500.
    battle.opponent.field[0]->set(Marker::Shield);
    battle.opponent.field[0]->shieldCharges = 2;
}

// The harm of 99 for three rounds differs from what the venom skills cause, so an outcome shows
// whose poison is on the card. H400x2 means it was replaced, H99x3 that it was left alone.
void poison(Card& card) { card.add(StatusList::LifeDebuff, {Status::VenomSplash, 99, false, 3}); }

void poisonFoe(Battle& battle) { poison(*battle.opponent.field[0]); }

// Needs at least two cards on the player's field. The first gets poison alone and must keep it,
// since disperse cleanses the last card; that last card gets one of each kind of affliction.
void afflictAllies(Battle& battle) {
    poison(*battle.player.field[0]);
    Card& card = *battle.player.field[1];
    poison(card);
    // Matches the two chills set below: 1000 cut twice by a fifth is 800, then 640. Writing the
    // status list does not touch the attack, so both are set by hand, and removing both chills has
    // to lead back to 1000.
    card.atk = 640;
    card.changeStatuses(StatusList::AttackDebuff) = {kChilled, kChilled};
    // Paralysis must go and the shelter must stay, which is why the expected outcome still carries
    // C2 for this card.
    card.changeStatuses(StatusList::Control) = {kParalysed, {Status::Shelter, 1, false, 2}};
    wound<1>(battle);
}

// clang-format off
const Scenario kScenarios[] = {
    // The normal attack
    {"a plain hit", kNormal, {kPlain}, {kPlain}, {}, "5000/1000 | 4000/1000", "5 9 2"},
    {"an attack beyond single precision hits as rounded", kNormal, {{.atk = 16777217}},
     {{.hp = 20000000, .orgLife = 20000000}}, {}, "5000/16777217 | 3222784/1000"},
    {"the hero behind a dead card", kNormal, {kPlain}, {kDead}, {}, "5000/1000 | 0/1000 foe=9000", "5 3"},
    {"a protected card", kNormal, {kPlain}, {kHidden}, {}, "5000/1000 | 5000/1000 P1", ""},
    {.name = "everybody hits the boss", .skill = kNormal, .own = {kPlain, kPlain}, .foes = {kPlain},
     .outcome = "5000/1000, 5000/1000 | 4000/1000", .at = 1, .boss = true},
    {.name = "a shield takes two hits", .skill = kNormal, .own = {kPlain}, .foes = {kPlain},
     .outcome = "5000/1000 | 3500/1000", .times = 3, .prepare = shieldFoe},

    // The attacker's abilities
    {"struggle", kNormal, {{{SKStruggling_To_Hit}}}, {{.hp = 300}}, {}, "5000/1000 | 0/1000 foe=9300", "5 9 2 49"},
    {"bloodthirst at 0.50", kNormal, {{{SKHaemophilus}}}, {kPlain}, {49}, "5000/1000 | 3500/1000", "39 1 5 9 2 1"},
    {"bloodthirst at 0.51", kNormal, {{{SKHaemophilus}}}, {kPlain}, {50}, "5000/1000 | 4000/1000"},
    {"backstab on bloodthirst", kNormal, {{{SKBatter, SKHaemophilus}}}, {kPlain}, {0}, "5000/1000 | 3050/1000"},
    {"expel gives bonuses back", kNormal, {{{SKExpel, SKBatter}}}, {kPlain}, {24}, "5000/1000 | 3700/1000 expelled", "100"},
    {"expel at 0.26", kNormal, {{{SKExpel}}}, {kPlain}, {25}, "5000/1000 | 4000/1000"},
    {"the killed are not expelled", kNormal, {{{SKExpel}}}, {{.hp = 1000}}, {0}, "5000/1000 | 0/1000"},
    {"puncture comes before block", kNormal, {{{SKPuncture}, 5000, 1010}}, {{{SKBlock}}}, {},
     "5000/1010 | 4192/1000 foe=9646", "5 9 49 20 2"},
    {.name = "lethal does not stack", .skill = kNormal, .own = {{{SKLethal}}}, .foes = {kPlain},
     .outcome = "5000/1000 | 3000/1000 L3", .times = 2},
    {"shock", kNormal, {{{SKShock}}}, {kPlain}, {24}, "5000/1000 | 4000/1000 C1", "5 9 2 33"},
    {"paralysis, but no shock", kNormal, {{{SKShock, SKParalysis}}}, {kPlain}, {24, 25}, "5000/1000 | 4000/1000 C1", "5 9 2 8"},
    {"vampire", kNormal, {{{SKVampire}, 4000}}, {kPlain}, {}, "4200/1000 | 4000/1000", "5 9 2 41 2"},
    {"vampire near its cap", kNormal, {{{SKVampire}, 4950}}, {kPlain}, {}, "5000/1000 | 4000/1000"},
    {"a heal takes no life", kNormal, {{{SKVampire}, 6000}}, {kPlain}, {}, "6000/1000 | 4000/1000"},
    {.name = "ignite burns once", .skill = kNormal, .own = {{{SKIgnite}, 5000, 1002}}, .foes = {kPlain}, .draws = {49},
     .outcome = "5000/1002 | 3647/1000", .refreshes = 2},
    {"cold at 0.65", kNormal, {{{SKCold}}}, {kPlain}, {64}, "5000/1000 | 4000/800 D2", "5 9 2 8 1"},
    {"cold at 0.66", kNormal, {{{SKCold}}}, {kPlain}, {65}, "5000/1000 | 4000/1000"},
    {.name = "a second cold cuts no further", .skill = kNormal, .own = {{{SKCold}}}, .foes = {kPlain}, .draws = {0, 0},
     .outcome = "5000/1000 | 3000/800 D1", .times = 2, .refreshes = 1},
    {.name = "cold wears off", .skill = kNormal, .own = {{{SKCold}}}, .foes = {{.atk = 1003}}, .draws = {0},
     .outcome = "5000/1000 | 4000/1003", .refreshes = 2},
    {"frenzy", kNormal, {{{SKViolent}}}, {{.hp = 1}}, {}, "5000/1300 | 0/1000", "5 9 2 52 1"},
    {"combat recovery", kNormal, {{{SKCombatReply}, 1000}}, {{.hp = 1}}, {}, "2500/1000 | 0/1000"},
    {"demon hunter", kNormal, {{{SKDemonHunter}}}, {kDemon}, {}, "5000/1000 | 3400/1000", "55 1 5 9 2 1"},
    {"god slayer", kNormal, {{{SKDeicide}}}, {kProtoss}, {}, "5000/1000 | 3400/1000", "56 1 5 9 2 1"},
    {"soul eater", kNormal, {{{SKSoulEater, SKDeicide}}}, {kTerran}, {}, "5000/1000 | 3400/1000", "57 1 5 9 2 1"},
    {"last stand below 40 %", kNormal, {{{SKFightToWinOrDie}, 1999}}, {}, {}, "1999/1000 | foe=8400"},
    {"last stand at 40 %", kNormal, {{{SKFightToWinOrDie}, 2000}}, {}, {}, "2000/1000 | foe=9000"},
    {.name = "last stand against a shield loses no attack", .skill = kNormal, .own = {{{SKFightToWinOrDie}, 1}},
     .foes = {kPlain}, .outcome = "1/1000 | 4150/1000 S1", .prepare = shieldFoe},
    {.name = "revenge", .skill = kNormal, .own = {{{SKRevenge}}}, .foes = {kPlain},
     .outcome = "5000/1000 | 3700/1000", .prepare = bury<3>},
    {"blood touch", kNormal, {{{SKBloodTouch}, 4900}, {.hp = 1000}, kDead, {{SKImmunity}, 1000}}, {kPlain}, {},
     "5000/1000, 1250/1000, 0/1000, 1000/1000 | 4000/1000"},
    {"no blood from the last card", kNormal, {{{SKBloodTouch}, 100}}, {{.hp = 1}}, {}, "100/1000 | 0/1000"},

    // The target's abilities
    {"backhand", kNormal, {kPlain}, {{{SKBackhand}, 5000, 2000}}, {}, "4400/1000 | 4000/2000", "5 9 2 9 2"},
    {"spikes", kNormal, {{.atk = 1003}}, {{{SKSpiked}}}, {}, "4750/1003 | 3997/1000"},
    {"physical resistance", kNormal, {{.atk = 900}}, {{{SKPhysical_Resistance}, 1000, 1, 1000}}, {}, "5000/900 | 400/1"},
    {"dodge at 0.19", kNormal, {{{SKBatter}}}, {{{SKDodge}}}, {18}, "5000/1000 | 5000/1000", "38 1 5 9 21 1"},
    {"dodge at 0.20", kNormal, {kPlain}, {{{SKDodge}}}, {19}, "5000/1000 | 4000/1000"},
    {"immunity needs no rolls", kNormal, {{{SKExpel, SKIgnite, SKCold}}}, {kImmune}, {}, "5000/1000 | 4000/1000"},
    {"afterimage rolls for each of five reactions", kNormal, {{{SKIgnite, SKShock}}}, {kElusive}, {99, 49, 99, 99, 50, 0},
     "5000/1000 | 4000/1000 C1"},
    {"invisibility", kNormal, {kPlain}, {{{SKInvisibility}, 2749}}, {}, "5000/1000 | 1749/1000 P2 C2"},
    {"divine shield", kNormal, {kPlain}, {{{SKDivine_Shield}, 1999}}, {}, "5000/1000 | 1999/1000 P1", "5 9 44 2"},
    {"divine shield at 20 %", kNormal, {kPlain}, {{{SKDivine_Shield}, 2000}}, {}, "5000/1000 | 1000/1000"},
    {.name = "reincarnation clears debuffs", .skill = kNormal, .own = {kPlain}, .foes = {{{SKReincarnated}, 100}},
     .outcome = "5000/1000 | 2500/1000", .prepare = poisonFoe},
    {.name = "nirvana waits for the second death", .skill = kNormal, .own = {{.atk = 9000}},
     .foes = {{{SKNirvana, SKReincarnated}}}, .outcome = "5000/9000 | 5000/1150", .times = 2},
    {"an attacker spends one life at a time", kNormal, {{{SKNirvana, SKReincarnated}, 10}}, {{{SKSpiked}}}, {},
     "2500/1000 | 4000/1000"},
    {"explosion", kNormal, {{.hp = 1000}}, {{{SKOwn_Explosion}, 1}}, {}, "700/1000 | 0/1000", "5 9 2 48 2"},
    {"an attacker's explosion follows its hit", kNormal, {{{SKOwn_Explosion}, 10}}, {{{SKSpiked}, 2000}}, {},
     "0/1000 | 700/1000", "5 9 2 50 2 48 2"},
    {"devil", kNormal, {kTerran}, {{{SKDevil, SKGod}}}, {}, "5000/1000 | 4350/1000", "5 9 65 2"},
    {"god", kNormal, {kDemon}, {{{SKGod}}}, {}, "5000/1000 | 4350/1000", "5 9 59 2"},
    {"terran", kNormal, {kProtoss}, {{{SKTerran}}}, {}, "5000/1000 | 4350/1000", "5 9 69 2"},
    {"guard, and the bonus is given back", kNormal, {{{SKFightToWinOrDie}, 1}}, {kDead, {{SKGuard, SKBlock}}}, {},
     "1/1000 | 0/1000, 3400/1000"},
    {"fanaticism", kNormal, {kPlain}, {{{SKFanaticism}}}, {}, "5000/1000 | 4000/1300"},
    {"fanaticism saturates", kNormal, {kPlain}, {{{SKFanaticism}, 5000, kMaxInt - 1}}, {}, "5000/1000 | 4000/2147483647"},
    {"devil absorb", kNormal, {kPlain}, {{{SKDevilAbsorb}}}, {}, "5000/900 D50 | 4000/1100 B50"},
    {.name = "devil absorb ends", .skill = kNormal, .own = {kPlain}, .foes = {{{SKDevilAbsorb}}},
     .outcome = "5000/1000 | 4000/1000", .refreshes = 50},

    // Single strikes
    {"ambush meets resistance", SKAmbush, {kPlain}, {{{SKPhysical_Resistance}, 1000, 1, 1000}}, {}, "5000/1000 | 400/1", "4 9 36 2"},
    {"bullying takes the first weakest", SKBullying, {kPlain}, {{.hp = 9000}, {.hp = 600}, {.hp = 600}}, {},
     "5000/1000 | 9000/1000, 100/1000, 600/1000", "4 10 2"},
    {"bullying among the strong", SKBullying, {kPlain}, {{.hp = 9000}, {.hp = 8000}}, {}, "5000/1000 | 8500/1000, 8000/1000"},
    {"fireball", SKFireball, {kPlain}, {kPlain}, {}, "5000/1000 | 4400/1000", "4 34 2"},
    {"ice bolt", SKBingtan_Surgery, {kPlain}, {kPlain}, {}, "5000/1000 | 4500/1000", "4 35 2"},
    {"lightning", SKLightning_Operation, {kPlain}, {kPlain}, {}, "5000/1000 | 4450/1000", "4 32 2"},
    {"a bolt on the immune", SKBingtan_Surgery, {kPlain}, {kImmune}, {}, "5000/1000 | 5000/1000", "4 35 45"},
    {"a bolt rolls twice", SKFireball, {kPlain}, {kElusive}, {50, 49}, "5000/1000 | 5000/1000", "4 34 58 2"},
    {"mana shield", SKFireball, {kPlain}, {{{SKMana_Shield}, 2000, 1, 2000}}, {}, "5000/1000 | 1700/1"},
    {"resonance returns only the life taken", SKFireball, {kPlain}, {{{SKSoulResonant}, 400}}, {}, "4600/1000 | 0/1000"},
    {"resonance kills an explosive caster", SKFireball, {{{SKOwn_Explosion}, 600}}, {{{SKSoulResonant, SKViolent}, 1600}}, {},
     "0/1000 | 700/1300"},
    {"invisibility comes before the shield", SKFireball, {kPlain}, {{{SKDivine_Shield, SKInvisibility}, 1100}}, {},
     "5000/1000 | 500/1000 P2 C2"},
    {.name = "a bolt at an empty boss field", .skill = SKFireball, .own = {kPlain}, .outcome = "5000/1000 |", .effects = "", .boss = true},
    {.name = "venom replaces other poison", .skill = SKVenom_Surgery, .own = {{.atk = 1002}}, .foes = {kPlain}, .draws = {45},
     .outcome = "5000/1002 | 4600/1000 H400x2", .prepare = poisonFoe},
    {"venom fails", SKVenom_Surgery, {kPlain}, {kPlain}, {46}, "5000/1000 | 5000/1000", ""},
    {"damnation", SKDamnation, {kPlain}, {kHidden}, {}, "5000/1000 | 5000/1000 P1 foe=9700 cooldown=1", "4 76 3"},
    {"damnation needs a card in front", SKDamnation, {kPlain}, {kDead}, {}, "5000/1000 | 0/1000"},

    // Area strikes
    {"meteor shower strikes in field order", SKMeteor_Shower, {kPlain}, {kPlain, kPlain, kHidden, kPlain, kPlain}, {3, 0, 1, 50, 51, 51},
     "5000/1000 | 4500/1000 H175x2, 5000/1000, 5000/1000 P1, 4500/1000, 4500/1000 cooldown=4"},
    {"thunderstruck", SKThunderstruck, {kPlain}, {kImmune, kPlain, kPlain}, {0, 0, 0, 20, 21},
     "5000/1000 | 5000/1000, 4550/1000 C1, 4550/1000 cooldown=4", "7 45 17 17 2 17 2"},
    {"ice hurricane", SKIce_Hurricane, {kPlain}, {kPlain, kPlain}, {0, 0, 55, 56}, "5000/1000 | 4600/800 D2, 4600/1000 cooldown=4"},
    {"the boss's thunder", BossSkill_1, {kPlain}, {kPlain, kImmune, kPlain}, {0, 0, 0, 50, 51},
     "5000/1000 | 4400/1000 C1, 5000/1000, 4400/1000 cooldown=2"},
    {.name = "venom splash works twice more", .skill = SKVenom_Splash, .own = {kPlain}, .foes = {kPlain, kPlain, kPlain}, .draws = {45, 46},
     .outcome = "5000/1000 | 4168/1000, 4500/1000, 5000/1000 cooldown=1", .refreshes = 3},
    {.name = "pyroblast", .skill = SKPyroblast, .own = {kPlain, kPlain}, .foes = {kHidden, kPlain, kPlain, kPlain},
     .outcome = "5000/1000, 5000/1000 | 5000/1000 P1, 4150/1000, 4490/1000, 5000/1000 cooldown=3", .effects = "4 74>1 70 70 2 2", .at = 1},
    {"ring of frost", SKRingOfFrost, {kPlain}, {kPlain, kElusive}, {0}, "5000/1000 | 4150/1000, 5000/1000 cooldown=3", "4 68>1 70 70 58 2"},
    {.name = "no blast on the boss", .skill = SKPyroblast, .own = {kPlain}, .foes = {kPlain}, .outcome = "5000/1000 | 5000/1000", .boss = true},

    // Chains
    {.name = "chain attack", .skill = SKChainAttack, .own = {kDead, kDead, kPlain}, .foes = {kPlain, {.kind = "other"}, kPlain, kElusive},
     .draws = {0}, .outcome = "0/1000, 0/1000, 5000/1000 | 3800/1000, 5000/1000, 3800/1000, 5000/1000 cooldown=1",
     .effects = "7 64 70 64>1 58 70 64>-1 70 2 2", .at = 2},
    {"a lone card is no chain", SKChainAttack, {kPlain}, {kPlain, kDead}, {}, "5000/1000 | 5000/1000, 0/1000", ""},
    {"chain lightning may come back", SKChainLight, {kPlain}, {kPlain, kPlain, kPlain, kPlain, kPlain}, {0, 2, 0, 4},
     "5000/1000 | 3800/1000, 5000/1000, 4400/1000, 5000/1000, 4800/1000 cooldown=3", "4 66>1 66>-1 66>1 66 2 2 2 2"},
    {"chain lightning stops", SKChainLight, {kPlain}, {kPlain, kImmune, kPlain}, {1, 2},
     "5000/1000 | 4200/1000, 5000/1000, 5000/1000 cooldown=3", "4 66>1 66>-100 2 45"},

    // Healing and protection
    {.name = "cure", .skill = SKCure, .own = {{.hp = 4500}, {.hp = 4800}, {.hp = 4500}, {{SKImmunity}, 1}, kDead},
     .outcome = "4800/1000, 5000/1000, 4590/1000 L3, 1/1000, 0/1000 | cooldown=4", .prepare = wound<2>},
    {"heal", SKHeala, {kPlain, {.hp = 100}, {.hp = 200}, kDead}, {}, {0}, "5000/1000, 350/1000, 200/1000, 0/1000 |", "77 19 2"},
    {"an immune caster heals nobody", SKHeala, {kImmune, {.hp = 100}}, {}, {0}, "5000/1000, 100/1000 |"},
    {"rejuvenation", SKRejuvenation, {{.hp = 400}, {.hp = 300}, {.hp = 300}}, {}, {}, "400/1000, 700/1000, 300/1000 |"},
    {.name = "rejuvenation of the wounded", .skill = SKRejuvenation, .own = {{.hp = 300}}, .outcome = "540/1000 L3 |", .prepare = wound<0>},
    {.name = "blessing", .skill = SKBlessing, .own = {kPlain}, .outcome = "5000/1000 | hero=9700", .prepare = setHeroLife<9500>},
    {.name = "blessing near the maximum", .skill = SKBlessing, .own = {kPlain}, .outcome = "5000/1000 |", .prepare = setHeroLife<9850>},
    {.name = "blessing above the maximum", .skill = SKBlessing, .own = {kPlain}, .outcome = "5000/1000 | hero=12000", .prepare = setHeroLife<12000>},
    {"shelter", SKShelter, {{.hp = 1001}, kDead, {.hp = 1000}}, {}, {}, "1001/1000, 0/1000, 1000/1000 P2 C2 | cooldown=5"},
    {"shield", SKShield_Surgery, {{.hp = 1501}, {.hp = 1500}}, {}, {}, "1501/1000, 1500/1000 S2 | cooldown=5", "77 47"},
    {"sneak", SKSneak, {kPlain}, {}, {}, "5000/1000 P1 |", "28"},

    // Buffs
    {"heroic", SKHeroic, {{.atk = 1002}}, {}, {}, "5000/1253 B3 |", "18 1"},
    {.name = "heroic ends", .skill = SKHeroic, .own = {{.atk = 1002}}, .outcome = "5000/1002 |", .refreshes = 3},
    {"holy warsong", SKHoly_Warsong, {kProtoss, kProtoss, kDemon, kProtoss}, {}, {},
     "5000/1250 B3, 5000/1250 B3, 5000/1000, 5000/1250 B3 |", "77 31 1 31 1 31 1"},
    {"devil's roar", SKRoar_Devil, {kDemon, kDemon, kDemon}, {}, {}, "5000/1250 B3, 5000/1250 B3, 5000/1250 B3 |"},
    {"union contracts", SKUnion_Contracts, {kTerran, kTerran, kTerran}, {}, {}, "5000/1250 B3, 5000/1250 B3, 5000/1250 B3 |"},
    {"two are no union", SKUnion_Contracts, {kTerran, kTerran, {.hp = 0, .race = Race::Terran}}, {}, {}, "5000/1000, 5000/1000, 0/1000 |"},
    {"inspire", SKInspire, {kPlain, kPlain}, {kDead, kDead, kDead, kDead}, {},
     "5350/1200 B3, 5420/1200 B3 | 0/1000, 0/1000, 0/1000, 0/1000 cooldown=-1"},
    {.name = "a failed inspire is spent", .skill = SKInspire, .own = {kPlain}, .foes = {kDead, kDead},
     .outcome = "5000/1000 | 0/1000, 0/1000 cooldown=-1", .refreshes = 2},
    {.name = "hold strength compounds", .skill = SKHoldStrength, .own = {kPlain}, .outcome = "5000/1822 B50 B50 | cooldown=2", .times = 2},
    {"swift", SkSwift, {kPlain}, {}, {}, "5000/1000 ready |", "53"},

    // Debuffs
    {"deterrence", SKDeterrence, {kPlain}, {{.atk = 1004}, {.atk = 15}, kImmune, kHidden}, {},
     "5000/1000 | 5000/904 D3, 5000/13 D3, 5000/1000, 5000/1000 P1", "22 1 22 1 22 45"},
    {"senescence", SKSenescence, {kPlain}, {{{SKSoulResonant}, 1000, 500}}, {}, "4700/1000 | 700/400 D2 cooldown=4"},
    {"wing clip", SKWing_Clip, {kPlain}, {kPlain}, {}, "5000/1000 | 5000/1000 C1 cooldown=4", "4 16"},
    {"wing clip evaded", SKWing_Clip, {kPlain}, {kElusive}, {0}, "5000/1000 | 5000/1000 cooldown=4", "4 16 58"},
    {"wing clip is spent on the protected", SKWing_Clip, {kPlain}, {kHidden}, {}, "5000/1000 | 5000/1000 P1 cooldown=4", ""},
    {"madness is no magic", SKFrenzied, {kPlain}, {{.atk = 777}, kDead, kImmune}, {30, 1, 0, 0},
     "5000/1000 | 5000/777, 0/1000, 4223/1000", "4 24 4 9 2 25"},
    {"madness fails", SKFrenzied, {kPlain}, {kPlain, kPlain}, {31}, "5000/1000 | 5000/1000, 5000/1000", ""},
    {.name = "disperse cleanses the last card", .skill = SKDisperse, .own = {kPlain, kPlain},
     .outcome = "5000/1000 H99x3, 5000/1000 C2 | cooldown=3", .effects = "77 51 1 77 51 77 51 77 51", .prepare = afflictAllies},

    // Life and death
    {"sacrifice", SKSacrifice, {{.hp = 2000}, kDead, {{SKNirvana}}}, {}, {0, 1, 2}, "3200/1600 +1200, 0/1000, 0/1000 |"},
    {"no sacrifice of the immune", SKSacrifice, {kPlain, kImmune}, {}, {1}, "5000/1000, 5000/1000 |", "26 45"},
    {"banishment", SKRepatriate, {kPlain}, {kHidden, {{SKReincarnated}}}, {0, 1}, "5000/1000 | 5000/1000 P1, 0/1000", "102"},
    {"banishment evaded", SKRepatriate, {kPlain}, {kElusive}, {0, 49}, "5000/1000 | 5000/1000", "102 58"},
    {.name = "three graves are too few", .skill = SKResurrection, .own = {kPlain}, .outcome = "5000/1000 |", .prepare = bury<3>},
    {.name = "resurrection passes over a card still on the field", .skill = SKResurrection, .own = {kPlain, kDead}, .draws = {0},
     .outcome = "5000/1000, 0/1000 | cooldown=3 raised=700/70", .effects = "101",
     .prepare = [](Battle& battle) { battle.player.graveyard = {battle.player.field[1]}; bury<3>(battle); }},
};
// clang-format on

std::string describe(const Card& card) {
    // The order of the rows is the order in which statuses appear in every expected outcome, such
    // as "P2 C2", so rearranging them breaks the table. A status list without a row here would go
    // unnoticed by the tests.
    constexpr std::pair<StatusList, char> kLetters[] = {
        {StatusList::Protection, 'P'},   {StatusList::AttackBuff, 'B'}, {StatusList::LethalWound, 'L'},
        {StatusList::AttackDebuff, 'D'}, {StatusList::LifeDebuff, 'H'}, {StatusList::Control, 'C'},
    };
    // Shows current life and attack. A changed maximum life does not appear, so a scenario cannot
    // detect one from this text.
    std::string line = format("{}/{}", card.hp, card.atk);
    for (const auto& [list, letter] : kLetters) {
        for (const CardStatusInfo& status : card.statuses(list)) {
            // Harm per turn prints its amount before the rounds: H400x2 is 400 life in each of two
            // rounds. Other statuses print rounds alone, as in B3, because their strength already
            // shows in the attack or in the next hit.
            const std::string harm = list == StatusList::LifeDebuff ? format("{}x", status.value) : "";
            line += format(" {}{}{}", letter, harm, status.rounds);
        }
    }
    // Tied to the marker, not to the count, so a shield that is used up leaves no trace in the
    // text.
    if (card.has(Marker::Shield)) line += format(" S{}", card.shieldCharges);
    // Printed apart from the life it accompanies: a sacrifice that lifts a 2000/1000 card gives
    // "3200/1600 +1200".
    if (card.extraLife != 0) line += format(" +{}", card.extraLife);
    return card.ready ? line + " ready" : line;
}

// Keeps field order and includes dead cards, so the n-th entry is the card at position n.
std::string describe(const BoardRow& row) {
    std::vector<std::string> cards;
    for (const Card* card : row) cards.push_back(describe(*card));
    return join(cards, ", ");
}

// Builds the text that a row's outcome must equal. Beyond the cards it names only what left its
// starting value, so rows stay short while an unexpected change of hero life or cooldown still
// makes the comparison fail.
std::string describe(const Battle& battle, const Card& caster, const ActionReport& report) {
    std::string line = describe(battle.player.field) + " |";
    // Without this check an empty enemy field would leave a trailing space after the bar. A row
    // without foes ends in "|", or continues directly with the hero, as in "| foe=8400".
    if (!battle.opponent.field.empty()) line += " " + describe(battle.opponent.field);
    if (battle.player.life != kHeroLife) line += format(" hero={}", battle.player.life);
    if (battle.opponent.life != kHeroLife) line += format(" foe={}", battle.opponent.life);
    // The caster acts from slot 0, so its cooldown is there. A spent inspire shows -1, which,
    // unlike a positive count, stays the same over the two refreshes of its scenario.
    if (caster.skills[0].cooldown != 0) line += format(" cooldown={}", caster.skills[0].cooldown);
    if (report.expels) line += " expelled";
    // Prints the whole hand. lineUp() puts no card there, so what is listed is the card that the
    // action raised.
    if (report.raised) line += " raised=" + describe(battle.player.hand);
    return line;
}

// Reduces the recorded effects to their codes, in order. Icons and other details are dropped, so a
// test that cares about an icon has to look into the effects itself.
std::string describe(const std::vector<Effect>& effects) {
    std::vector<std::string> codes;
    for (const Effect& effect : effects) {
        if (effect.isCue()) continue;
        codes.push_back(std::to_string(static_cast<int>(effect.code)));
        // A chain step carries the way to the next target: 66>1 goes one place right and 66>-1 one
        // place left. Zero is left out, so a plain code has no arrow.
        if (effect.direction != 0) codes.back() += format(">{}", effect.direction);
    }
    return join(codes, " ");
}

// Fills one side and runs its cards' entry skills. The side it was last called for remains the
// acting one, so the side that is to act must be lined up last.
void lineUp(Battle& battle, SideId id, const std::vector<Fighter>& fighters) {
    Side& side = battle.side(id);
    side.life = side.maxLife = kHeroLife;
    // Has to precede the entry skills below, which run as actions of this side.
    battle.actingSide = id;
    for (const Fighter& fighter : fighters) {
        Card* card = dealt(side, makeCard(fighter.orgLife, fighter.atk));
        // Written after makeCard(), which knows a single life figure. This is what lets a card
        // start wounded, for example at 300 of 5000.
        card->hp = fighter.hp;
        card->race = fighter.race;
        card->list_id = fighter.kind;
        // The card joins the field before its skills run, so size() - 1 is its own position. Cards
        // further down the list are not there yet, and an entry skill cannot reach them.
        side.field.push_back(card);
        for (const SkillId skill : fighter.skills) {
            // The result is ignored here, so an id that this call does not handle passes without
            // an error.
            Skill(battle).attackWhenAdmittance(static_cast<int>(skill), *card, static_cast<int>(side.field.size()) - 1);
        }
    }
    // Entry skills leave effects of their own. Clearing them lets a scenario list just the codes
    // of its action.
    battle.effects.clear();
}

// Plays one row from line-up to comparison. An exception, such as the one for an unexpected draw,
// leaves it early and is reported by the calling test.
void play(const Scenario& scenario) {
    // Declared before the battle that uses it, so it is destroyed after it. The script also covers
    // the line-up: an entry skill that rolled would take the first draws.
    ScriptedRandom random(scenario.draws);
    Battle battle({.worldBoss = scenario.boss}, random);
    // Foes first, player second: the second call leaves the player as the acting side, which the
    // action below relies on.
    lineUp(battle, SideId::Opponent, scenario.foes);
    lineUp(battle, SideId::Player, scenario.own);
    if (scenario.prepare) scenario.prepare(battle);

    Card& caster = *battle.player.field[scenario.at];
    const int id = static_cast<int>(scenario.skill);
    Skill skill(battle);
    ActionReport report;
    for (int time = 0; time < scenario.times; ++time) {
        // Names slot 0 as the one whose cooldown the action starts, the same slot that describe()
        // reads.
        skill.setCardsCDSave(caster, 0);
        // Exactly one of the two knows the id.
        if (!skill.attackWhenAdmittance(id, caster, scenario.at)) {
            // The targeted attack needs its attacker and position set before attack() gets the
            // skill.
            skill.beginAttacks(caster, scenario.at);
            skill.attack(id);
        }
        // The work happens in the condition. Each call carries the action one step further, and
        // the loop ends when nothing is left to do.
        while (skill.proceed()) {
        }
        // With several repetitions the report of the last action remains, while the battle holds
        // the sum of them all.
        report = skill.finish();
    }
    // Compared before the rounds pass, because ageing statuses add effects of their own, such as
    // removed icons.
    if (scenario.effects) {
        EXPECT_EQ(describe(battle.effects), scenario.effects);
    }
    // Ages every card on both fields, the player's first. An ignited card at 3998 ends at 3647
    // after two refreshes and shows no status: it burned for 351 in total and the fire is out.
    for (int turn = 0; turn < scenario.refreshes; ++turn) {
        for (const Side* side : {&battle.player, &battle.opponent}) {
            for (Card* card : side->field) refreshBuff(battle, *card);
        }
    }
    EXPECT_EQ(describe(battle, caster, report), scenario.outcome);
    // A draw left over means that the rules rolled less often than expected. Together with the
    // exception for a missing draw this fixes the exact number of rolls, even where the numbers on
    // the cards would agree.
    EXPECT_THAT(random.draws, testing::IsEmpty());
}

using ScenarioTest = RulesTest;

// All rows share one test, so the singletons are released after the last row and not between rows.
// A state that a skill left in one of them would reach the rows that follow.
TEST_F(ScenarioTest, EachSkillDoesWhatItPromises) {
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        // Turns an exception into a failure of this row, named by the trace, and lets the
        // remaining rows run.
        EXPECT_NO_THROW(play(scenario));
    }
}

// Covers what the table cannot express, since its effect texts contain codes without icons.
TEST_F(ScenarioTest, ASplashThatWashesPoisonOffTakesItsIconToo) {
    // A draw of 46 is the first at which the poison fails; 45 still poisons. The splash thus
    // brings no poison of its own, and any that remained would be the old one.
    ScriptedRandom random({46});
    Battle battle({}, random);
    lineUp(battle, SideId::Opponent, {kPlain});
    lineUp(battle, SideId::Player, {kPlain});
    poisonFoe(battle);
    Skill skill(battle);
    skill.beginAttacks(*battle.player.field[0], 0);
    skill.attack(static_cast<int>(SKVenom_Splash));
    // The 500 of the splash are gone and no H follows, so the earlier 99-point poison was removed
    // although no new one took its place.
    EXPECT_EQ(describe(battle.opponent.field), "4500/1000");
    // The removal of the status must also be recorded for the display. Other effects may stand
    // around it, hence the search instead of a full comparison.
    EXPECT_THAT(battle.effects, testing::Contains(testing::AllOf(testing::Field(&Effect::code, EffectCode::RemoveIcon),
                                                                 testing::Field(&Effect::icon, StatusIcon::Poison))));
}

// Follows one card through control, release and death, and checks at each stage whether its skill
// slot is spent or counted down.
TEST_F(ScenarioTest, AControlledCardNeitherActsNorSpendsItsSlot) {
    ScriptedRandom random({0, 99});  // Only the free card draws: its one target, then no burn.
    Battle battle({}, random);
    lineUp(battle, SideId::Opponent, {kPlain});
    lineUp(battle, SideId::Player, {kPlain});
    Card& card = *battle.player.field[0];
    card.add(StatusList::Control, kParalysed);
    Skill skill(battle);
    // One action in the manner of play(), but on a shared Skill. That also checks that refused
    // actions leave nothing behind that would disturb the later successful one.
    const auto act = [&](SkillId id) {
        // Slot 2 instead of 0, so the checks below can tell that the cooldown lands in the named
        // slot and not in the first.
        skill.setCardsCDSave(card, 2);
        if (!skill.attackWhenAdmittance(static_cast<int>(id), card, 0)) {
            skill.beginAttacks(card, 0);
            skill.attack(static_cast<int>(id));
        }
        skill.finish();
    };

    // An area strike, a buff on the caster itself and the normal attack. Had any of them rolled,
    // it would have taken a draw meant for the free card, and the later strike would run out of
    // script.
    for (const SkillId id : {SKMeteor_Shower, SKHeroic, kNormal}) act(id);
    // The paralysis still has its one round, because acting does not age statuses; refreshBuff()
    // does.
    EXPECT_EQ(describe(battle.player.field) + " | " + describe(battle.opponent.field), "5000/1000 C1 | 5000/1000");
    EXPECT_EQ(card.skills[2].cooldown, 0);
    EXPECT_THAT(battle.effects, testing::IsEmpty());

    // Uses up the last round of the paralysis, so the same skill that was refused above now goes
    // through.
    refreshBuff(battle, card);
    act(SKMeteor_Shower);
    EXPECT_EQ(describe(battle.opponent.field), "4500/1000");
    EXPECT_EQ(card.skills[0].cooldown, 0);
    // Cooldown begins at its full 4 in the turn of use and falls to 3 with the next refresh.
    EXPECT_EQ(card.skills[2].cooldown, 4);
    refreshBuff(battle, card);
    EXPECT_EQ(card.skills[2].cooldown, 3);

    // A card that died in its turn keeps what it had.
    card.add(StatusList::AttackBuff, {Status::Heroic, 0.25f, true, 1});
    // The buff has one round left, so a refresh that still aged a dead card would remove it, and
    // the cooldown would drop to 2. Both are expected unchanged.
    battle.storeLife(card, 0);
    refreshBuff(battle, card);
    EXPECT_EQ(card.skills[2].cooldown, 3);
    EXPECT_EQ(describe(card), "0/1000 B1");
}

TEST_F(ScenarioTest, AStatusThatRunsOutTakesItsIconsAlong) {
    // One status and the icons that must vanish with it. An empty list is a claim too: the end of
    // that status must not remove any icon.
    struct Case {
        StatusList list;
        Status status;
        // Compared in order, so paralysis has to remove its own icon first and the shared control
        // icon second.
        std::vector<StatusIcon> icons;
    };
    const Case kCases[] = {
        {StatusList::Control, Status::Paralysis, {StatusIcon::Paralysis, StatusIcon::Control}},
        {StatusList::Control, Status::Shock, {StatusIcon::Control}},
        {StatusList::Control, Status::WingClip, {StatusIcon::Control}},
        {StatusList::Control, Status::Shelter, {StatusIcon::Control}},
        {StatusList::AttackDebuff, Status::Cold, {StatusIcon::Cold}},
        {StatusList::AttackDebuff, Status::Senescence, {}},
        {StatusList::AttackBuff, Status::Heroic, {}},
        {StatusList::LifeDebuff, Status::Ignite, {StatusIcon::Burn}},
        {StatusList::LifeDebuff, Status::MeteorShower, {StatusIcon::Burn}},
        {StatusList::LifeDebuff, Status::Venom, {StatusIcon::Poison}},
        {StatusList::LifeDebuff, Status::VenomSplash, {StatusIcon::Poison}},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(static_cast<int>(test.status));
        // The script is empty, so a roll while a status runs out would throw.
        ScriptedRandom random;
        Battle battle({}, random);
        lineUp(battle, SideId::Player, {kPlain});
        Card& card = *battle.player.field[0];
        // One round left, so a single refresh ends the status. The value 0 keeps harm and attack
        // changes at nothing, and the card must read 5000/1000 afterwards whichever list it was
        // in.
        card.add(test.list, {test.status, 0, true, 1});
        refreshBuff(battle, card);

        std::vector<StatusIcon> removed;
        for (const Effect& effect : battle.effects) {
            // Filters by code, as ageing may record other effects beside the removals.
            if (effect.code == EffectCode::RemoveIcon) removed.push_back(effect.icon);
        }
        EXPECT_EQ(removed, test.icons);
        // No status letter may follow the numbers, which confirms that the status itself is gone
        // and not just its icon.
        EXPECT_EQ(describe(card), "5000/1000");
    }
}

// Guards the table's completeness: a skill added to allSkills() fails here until some scenario
// uses it.
TEST_F(ScenarioTest, NoSkillLacksAScenario) {
    std::set<SkillId> covered;
    for (const Scenario& scenario : kScenarios) {
        // Skills count whether they are cast or carried by a fighter on either side. Those used
        // just in a prepare function or in the separate tests do not count.
        covered.insert(scenario.skill);
        for (const auto* row : {&scenario.own, &scenario.foes}) {
            for (const Fighter& fighter : *row) covered.insert(fighter.skills.begin(), fighter.skills.end());
        }
    }
    // Expects instead of asserting, so one run lists all uncovered skills by their description
    // key. It proves that a skill takes part in a scenario, not that each of its branches is
    // reached.
    for (const SkillRow& row : allSkills()) EXPECT_TRUE(covered.contains(row.id)) << row.descriptionKey;
}

}  // namespace
}  // namespace game
