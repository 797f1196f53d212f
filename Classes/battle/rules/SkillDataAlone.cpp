/*
 * Works out what a hit does and which passive abilities act on it. Damage travels as a plain
 * number: the target's answers reduce it in `answeredHurt`, and the defences and gains each take
 * it and return the new value. Gains made through `addAttack` are remembered in `attackBonuses_`
 * until `removeAddAttack` takes them back, and `beginAgain` empties that list before the next
 * attack. Last chances and reactions test markers, life or a roll, then change cards through
 * `battle_`. Tests short-circuit, so their order also settles which rolls are drawn.
 */
#include "Classes/battle/rules/SkillDataAlone.h"

#include <bit>

namespace game {
namespace {

// Rolls are single precision, and the roll 0.20 lies just above 0.2: a dodge passes 19 rolls of 100.
constexpr double kDodgeChance = 0.2;
constexpr double kAfterimageChance = 0.5;
// One half and one quarter are exact in binary, so a roll equal to them still passes the `<=`
// tests.
constexpr double kBloodthirstChance = 0.5;
constexpr double kExpelChance = 0.25;
constexpr double kIgniteChance = 0.5;
// In single precision 0.65 lies just below this double, so a roll of 0.65 passes, unlike 0.20 for
// the dodge.
constexpr double kColdChance = 0.65;
constexpr double kStunChance = 0.25;

// Shares of `orgLife` that life must be strictly below: with 1000, the divine shield rises at 199
// but not at 200.
constexpr double kDivineShieldLife = 0.2;
constexpr double kInvisibilityLife = 0.35;
constexpr double kLastStandLife = 0.4;
constexpr int kRevengePerDeath = 100;
constexpr int kLethalRounds = 3;
constexpr int kAbsorbRounds = 50;

// `against` is the attacker's race in the defences and the target's race in the slayers. `logLine`
// may stay null for the defences, which do not log; the slayers' lines are printed and must be
// set.
struct RaceRule {
    Marker marker;
    Race against;
    EffectCode effect;
    const char* logLine = nullptr;
};

constexpr RaceRule kRaceDefences[] = {
    {Marker::Devil, Race::Terran, EffectCode::Devil},
    {Marker::God, Race::Demon, EffectCode::God},
    {Marker::Terran, Race::Protoss, EffectCode::Terran},
};

constexpr RaceRule kRaceSlayers[] = {
    {Marker::DemonHunter, Race::Demon, EffectCode::DemonHunter, "阿瑞斯战枪"},
    {Marker::GodSlayer, Race::Protoss, EffectCode::GodSlayer, "特修斯之勇"},
    {Marker::SoulEater, Race::Terran, EffectCode::SoulEater, "潘多拉魔盒"},
};

// Hands the condition back, so it can wrap a test. The argument is evaluated before the call, so a
// marker spent in it is gone by the time the line is logged.
bool loggedIf(bool applies, const char* line) {
    if (applies) log("{}", line);
    return applies;
}

}  // namespace

// The order matters: the shield quarters the damage before any cap is applied. Magic of 400
// against a shielded mana shield with an `orgLife` of 1000 and 80 life left becomes 100, passes
// the cap of 150, and ends as 80.
int SkillDataAlone::answeredHurt(AttkType type, int damage, Card& target, bool resistible) {
    if (target.has(Marker::Shield)) {
        // A charge is used up even when a later step brings the damage to 0.
        if (--target.shieldCharges <= 0) target.clear(Marker::Shield);
        damage = whole(damage * 0.25);
    }
    if (type == AttkType::Physical && resistible) damage = physical_Resistance(damage, target);
    if (target.has(StatusList::Protection)) damage = 0;
    if (type != AttkType::Magic) return damage;

    if (target.has(Marker::ManaShield)) {
        damage = std::min(damage, whole(target.orgLife * 0.15));
        battle_.show(EffectCode::ManaShield, &target);
    }
    damage = std::min(damage, target.hp);
    if (target.has(Marker::Immunity)) {
        battle_.show(EffectCode::Immune, &target);
        damage = 0;
    }
    // Asked even when immunity has already brought the damage to 0, so a card with both abilities
    // still draws a roll and shows both effects.
    if (afterimage(target)) {
        battle_.show(EffectCode::Afterimage, &target);
        damage = 0;
    }
    return damage;
}

// Defences

int SkillDataAlone::physical_Resistance(int damage, Card& card) {
    if (!loggedIf(card.has(Marker::PhysicalResistance), "物理抗性")) return damage;
    battle_.show(EffectCode::PhysicalResistance, &card);
    // A cap, not a share: with an `orgLife` of 1000, a hit of 900 becomes 600 while one of 500
    // stays as it is, though the effect is shown for both.
    return std::min(damage, whole(card.orgLife * 0.6));
}

int SkillDataAlone::block(int damage, Card& card) {
    if (!loggedIf(card.has(Marker::Block), "格挡")) return damage;
    battle_.show(EffectCode::Block, &card);
    return whole(damage * 0.8);
}

// The table's races differ, so at most one row fits an attacker: a hit of 200 becomes 130.
int SkillDataAlone::raceDefences(int damage, const Card& attacker, Card& target) {
    for (const RaceRule& rule : kRaceDefences) {
        if (!target.has(rule.marker) || attacker.race != rule.against) continue;
        battle_.show(rule.effect, &target);
        damage = whole(damage * 0.65);
    }
    return damage;
}

bool SkillDataAlone::dodge(const Card& card) {
    return card.has(Marker::Dodge) && battle_.normalProbability() <= kDodgeChance;
}

bool SkillDataAlone::afterimage(const Card& card) {
    return card.has(Marker::Afterimage) && battle_.normalProbability() <= kAfterimageChance;
}

// Call it once `shrugsOff` has answered true: without immunity it takes the afterimage for the
// reason and does not check.
void SkillDataAlone::showMiss(Card& card) {
    battle_.show(card.has(Marker::Immunity) ? EffectCode::Immune : EffectCode::Afterimage, &card);
}

bool SkillDataAlone::guard(const BoardRow& defenders, int damage, const Card& attacker) {
    // Few cards guard, and which are alive is no guess.
    const unsigned guards =
        positionsWhere(defenders, [](const Card& card) { return card.isAlive() & card.has(Marker::Guard); });
    // Also keeps the index below within the row, as counting the trailing zeros of 0 gives the
    // full width of the type.
    if (guards == 0) return false;
    // The guard at the lowest position steps in: positions 1 and 2 give the bits 110, hence 1. It
    // takes the damage as passed, without its own shield or resistance being asked.
    Card& card = *defenders[std::countr_zero(guards)];
    battle_.show(EffectCode::Guard, &card);
    battle_.showHit(attacker.type, card, ParticleType::Spurting);
    battle_.changeLife(card, -damage);
    return true;
}

// Gains for the length of the action

int SkillDataAlone::addAttack(Card& attacker, EffectCode effect, int bonus) {
    bonus = sum(attacker.atk, bonus) - attacker.atk;  // Only what fits is taken back later.
    attackBonuses_.push_back(bonus);
    battle_.show(effect, &attacker);
    battle_.changeAttack(attacker, bonus);
    return bonus;
}

// The result replaces the damage with the raised attack, so any change made to the damage earlier
// is lost. An attack of 200 that passes the roll gives 300.
int SkillDataAlone::haemophilus(int damage, Card& attacker) {
    if (!attacker.has(Marker::Bloodthirst) || battle_.normalProbability() > kBloodthirstChance) return damage;
    battle_.playSound("Enhance.wav");
    log("{}--嗜血当前攻击", attacker.atk);
    addAttack(attacker, EffectCode::Bloodthirst, whole(attacker.atk * 0.5));
    log("嗜血{}", attacker.atk);
    return attacker.atk;
}

// Replaces the damage as `haemophilus` does, but without a roll. The gain builds on the current
// attack: one already raised to 300 becomes 390.
int SkillDataAlone::beicihilus(int damage, Card& attacker) {
    if (!loggedIf(attacker.has(Marker::Backstab), "背刺")) return damage;
    addAttack(attacker, EffectCode::Backstab, whole(attacker.atk * 0.3));
    return attacker.atk;
}

// Adds to the damage instead of replacing it, so earlier changes survive: three dead cards give
// 300 to both attack and damage. With none dead, no empty gain is shown.
int SkillDataAlone::revenge(int damage, Card& attacker, int deadCount) {
    if (!attacker.has(Marker::Revenge) || deadCount == 0) return damage;
    return sum(damage, addAttack(attacker, EffectCode::Revenge, kRevengePerDeath * deadCount));
}

int SkillDataAlone::fightToWinOrDie(int damage, Card& attacker) {
    if (!attacker.has(Marker::LastStand) || attacker.hp >= attacker.orgLife * kLastStandLife) return damage;
    return sum(damage, addAttack(attacker, EffectCode::LastStand, whole(attacker.atk * 0.6)));
}

// Attack and damage are raised separately because they may already differ: an attack of 200 with a
// damage of 250 becomes 320 and 400.
int SkillDataAlone::raceSlayers(int damage, Card& attacker, const Card& target) {
    for (const RaceRule& rule : kRaceSlayers) {
        if (!loggedIf(attacker.has(rule.marker) && target.race == rule.against, rule.logLine)) continue;
        addAttack(attacker, rule.effect, whole(attacker.atk * 0.6));
        damage = whole(damage * 1.6);
    }
    return damage;
}

// Call it once per attack. The list is not emptied here, so a second call would take the same
// gains away again.
void SkillDataAlone::removeAddAttack(Card& attacker) {
    for (const int bonus : attackBonuses_) {
        if (bonus != 0) battle_.changeAttack(attacker, -bonus);
    }
}

// Last chances

bool SkillDataAlone::rebirth(int life, Card& card) {
    // The marker is spent only if life is exactly 0, since the test on the left comes first.
    return loggedIf(life == 0 && card.spend(Marker::Reincarnation), "重生");
}

bool SkillDataAlone::nirvana(int life, Card& card) {
    return loggedIf(life == 0 && card.spend(Marker::Nirvana), "涅槃");
}

bool SkillDataAlone::divineShield(int life, Card& card) {
    if (!card.has(Marker::DivineShield) || life >= card.orgLife * kDivineShieldLife) return false;
    card.clear(Marker::DivineShield);
    card.add(StatusList::Protection, {Status::DivineShield, 0, true, 1});
    return true;
}

bool SkillDataAlone::stealth(int life, Card& card) {
    // A card at 0 is left to rebirth and nirvana.
    if (!card.has(Marker::Invisibility) || life == 0) return false;
    const double threshold = card.orgLife * kInvisibilityLife;
    if (life >= threshold) return false;
    card.clear(Marker::Invisibility);
    log("YES {}", life);
    log("NO {:f}", threshold);
    constexpr CardStatusInfo kInvisible{Status::Invisibility, 1, true, 2};
    // The same status goes into two lists: protection brings damage to 0 in `answeredHurt`, and
    // control keeps the card from attacking. Each lasts two rounds.
    card.add(StatusList::Protection, kInvisible);
    card.add(StatusList::Control, kInvisible);
    battle_.show(EffectCode::Stealth, &card, ParticleType::Smoke);
    return true;
}

// Reactions to a normal hit

bool SkillDataAlone::afflicts(const Card& attacker, Marker ability, double chance, const Card& target) {
    // Without the ability nothing can come of it, but a target's afterimage still rolls.
    if (!attacker.has(ability) && !target.has(Marker::Afterimage)) return false;
    // The target's defence is asked first, so an afterimage draws its roll before the ability
    // draws its own, and an immune target draws none.
    return !shrugsOff(target) && attacker.has(ability) && battle_.normalProbability() <= chance;
}

bool SkillDataAlone::puncture(const Card& attacker) { return loggedIf(attacker.has(Marker::Puncture), "穿刺"); }

// The rolls come before the check that the target outlives the hit, so they are drawn for a deadly
// hit too. A target with 300 life that takes 120 is stored at 180.
bool SkillDataAlone::expel(int damage, const Card& attacker, Card& target) {
    if (!loggedIf(afflicts(attacker, Marker::Expel, kExpelChance, target) && target.hp > damage, "驱逐")) return false;
    battle_.storeLife(target, target.hp - damage);
    return true;
}

// What the killing hit has left over goes on to the defending side's own life: a damage of 200 on
// a card with 80 life takes 120 from it.
bool SkillDataAlone::struggling_To_Hit(int damage, int newLife, const Card& attacker, const Card& target) {
    if (!loggedIf(attacker.has(Marker::Struggle) && newLife == 0, "奋力一击")) return false;
    const SideId defender = otherSide(battle_.actingSide);
    battle_.storeHeroLife(defender, battle_.side(defender).life - std::max(damage - target.hp, 0));
    return true;
}

bool SkillDataAlone::vampire(const Card& attacker) { return loggedIf(attacker.has(Marker::Vampire), "吸血鬼"); }

bool SkillDataAlone::blew(int damage, Card& target) {
    if (!target.has(Marker::Explosion)) return false;
    // The target still has its old life, so the outcome is worked out here: 50 life against 70
    // damage gives 0, and only then is the marker spent.
    const int remaining = std::max(target.hp - damage, 0);
    log("remainLife {}", remaining);
    return remaining == 0 && target.spend(Marker::Explosion);
}

bool SkillDataAlone::combatReply(int victimLife, const Card& attacker) {
    return loggedIf(attacker.has(Marker::CombatRecovery) && victimLife <= 0, "战斗恢复");
}

void SkillDataAlone::booldTouch(int damage, int newLife, const Card& attacker, int targetIndex) {
    if (!attacker.has(Marker::BloodTouch)) return;
    const BoardRow& defenders = battle_.side(otherSide(battle_.actingSide)).field;
    const Card* struck = cardAt(defenders, targetIndex);
    const auto survives = [&](const Card* card) { return card != struck && card->isAlive(); };
    // When the hit kills the last living defender, nobody is healed.
    if (newLife <= 0 && std::ranges::none_of(defenders, survives)) return;

    const BoardRow& allies = battle_.side(battle_.actingSide).field;
    // Divided by the whole row, including allies who are then passed over; their shares are not
    // handed on. 100 damage over three cards gives 33 each, less for an ally closer to its
    // `orgLife`.
    const int share = damage / static_cast<int>(allies.size());
    for (Card* card : allies) {
        if (!card->isAlive() || card->hp >= card->orgLife || card->has(Marker::Immunity)) continue;
        battle_.show(EffectCode::BloodTouch, card);
        battle_.changeLife(*card, std::min(share, card->orgLife - card->hp));
    }
}

// With a divine shield as well, the spikes answer only while life stays above the shield's
// threshold. With an `orgLife` of 1000 and 500 life, a hit of 250 is answered, but one of 350 is
// not.
bool SkillDataAlone::spiked(int damage, const Card& target) {
    return target.has(Marker::Spikes) &&
           (!target.has(Marker::DivineShield) || target.hp - damage > target.orgLife * kDivineShieldLife);
}

bool SkillDataAlone::ignite(const Card& attacker, Card& target) {
    if (!afflicts(attacker, Marker::Ignite, kIgniteChance, target)) return false;
    // The strength is fixed from the attacker's attack at this moment, gains included: 200 gives
    // 70. No life is taken yet.
    target.add(StatusList::LifeDebuff, {Status::Ignite, static_cast<float>(attacker.atk * 0.35), false, 2});
    return true;
}

// Leaves the target's attack alone; the answer lets the caller tell a first chill from a renewed
// one, whose rounds are set back to two and not added up.
SkillDataAlone::Chill SkillDataAlone::cold(const Card& attacker, Card& target) {
    if (!afflicts(attacker, Marker::Cold, kColdChance, target) || !target.isAlive()) return Chill::None;
    if (CardStatusInfo* chill = target.find(StatusList::AttackDebuff, Status::Cold)) {
        chill->rounds = kChilled.rounds;
        return Chill::Renewed;
    }
    battle_.playSound("DeBuff.wav");
    target.add(StatusList::AttackDebuff, kChilled);
    log("寒冷");
    return Chill::New;
}

bool SkillDataAlone::paralysis(const Card& attacker, Card& target) {
    if (!afflicts(attacker, Marker::Paralysis, kStunChance, target)) return false;
    target.add(StatusList::Control, kParalysed);
    return true;
}

bool SkillDataAlone::shock(const Card& attacker, Card& target) {
    if (!loggedIf(afflicts(attacker, Marker::Shock, kStunChance, target), "震荡")) return false;
    target.add(StatusList::Control, {Status::Shock, 1, true, 1});
    return true;
}

// Needs no roll, and neither immunity nor an afterimage stops it. A second wound restarts the
// three rounds of the first instead of adding another.
void SkillDataAlone::lethal(const Card& attacker, Card& target) {
    if (!attacker.has(Marker::Lethal)) return;
    if (CardStatusInfo* wound = target.find(StatusList::LethalWound, Status::Lethal)) {
        wound->rounds = kLethalRounds;
    } else {
        target.add(StatusList::LethalWound, {Status::Lethal, 0.3f, true, kLethalRounds});
    }
}

void SkillDataAlone::fanaticism(Card& card, int newLife) {
    if (!card.has(Marker::Fanaticism) || newLife < 1) return;
    battle_.show(EffectCode::Fanaticism, &card);
    // Bypasses `addAttack`, so `removeAddAttack` does not take this back, and repeated gains
    // compound: 200 becomes 260, then 338.
    battle_.changeAttack(card, whole(card.atk * 0.3));
}

// Moves a tenth of the attacker's attack to the target. The attacker is the one who may shrug it
// off here, after the effect has been shown.
void SkillDataAlone::devilAbosrb(Card& attacker, Card& target) {
    if (!target.has(Marker::DevilAbsorb)) return;
    battle_.show(EffectCode::DevilAbsorb, &target, ParticleType::Negative2);
    if (shrugsOff(attacker)) return showMiss(attacker);
    const int drain = whole(attacker.atk * 0.1);
    // Must come before the attack changes, as it records the attack that will remain: 300 gives a
    // drain of 30 and a record of 270. The target's entry holds the drained amount, not a rate.
    attacker.add(StatusList::AttackDebuff, {Status::DevilAbsorb, 0.1f, true, kAbsorbRounds, attacker.atk - drain});
    battle_.changeAttack(attacker, -drain);
    target.add(StatusList::AttackBuff, {Status::DevilAbsorb, static_cast<float>(drain), false, kAbsorbRounds});
    battle_.changeAttack(target, drain);
}

// Also requires the card itself to be alive, since a soul resonance can leave both cards dead.
// Like fanaticism, the gain outlasts the action.
bool SkillDataAlone::violent(Card& card, const Card& victim) {
    if (!card.has(Marker::Frenzy) || victim.isAlive() || !card.isAlive()) return false;
    battle_.show(EffectCode::Frenzy, &card);
    battle_.changeAttack(card, whole(card.atk * 0.3));
    return true;
}

}  // namespace game
