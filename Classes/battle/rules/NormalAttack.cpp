// The normal attack, and the order in which the passive abilities answer it.
#include "Classes/battle/rules/SkillData.h"

namespace game {
namespace {

// The abilities that each stage of a normal hit asks about. A stage whose cards have none of them changes nothing:
// every rule in it looks at its ability before anything else, even before a roll.
constexpr std::uint64_t kBeforeHitCaster =
    CardStatus::abilities({Marker::Bloodthirst, Marker::Backstab, Marker::Revenge, Marker::LastStand,
                           Marker::DemonHunter, Marker::GodSlayer, Marker::SoulEater});
// Of those, what a hit on the hero asks about.
constexpr std::uint64_t kHeroHitCaster = CardStatus::abilities({Marker::Revenge, Marker::LastStand});
constexpr std::uint64_t kDuringHitCaster = CardStatus::abilities({Marker::Puncture});
constexpr std::uint64_t kDuringHitTarget =
    CardStatus::abilities({Marker::Devil, Marker::God, Marker::Terran, Marker::PhysicalResistance, Marker::Block});
constexpr std::uint64_t kAfterHitCaster =
    CardStatus::abilities({Marker::Struggle, Marker::Vampire, Marker::CombatRecovery, Marker::BloodTouch,
                           Marker::Ignite, Marker::Cold, Marker::Paralysis, Marker::Lethal, Marker::Shock});
// An afterimage rolls whenever the target is asked whether it shrugs an affliction off, whatever the attacker has.
constexpr std::uint64_t kAfterHitTarget =
    CardStatus::abilities({Marker::Reincarnation, Marker::Nirvana, Marker::Explosion, Marker::Backhand, Marker::Spikes,
                           Marker::Afterimage, Marker::Invisibility, Marker::Fanaticism, Marker::DevilAbsorb});
// Of those, struggle and combat recovery, rebirth and nirvana answer only a hit that leaves the target no life.
constexpr std::uint64_t kAfterKillCaster = CardStatus::abilities({Marker::Struggle, Marker::CombatRecovery});
constexpr std::uint64_t kAfterKillTarget = CardStatus::abilities({Marker::Reincarnation, Marker::Nirvana});
// Stealth and fanaticism answer only a target left some life, or brought back by rebirth or nirvana, which are asked on
// a kill all the same.
constexpr std::uint64_t kAfterLifeTarget = CardStatus::abilities({Marker::Invisibility, Marker::Fanaticism});
// The after stage's one test relies on these: the two sides' words share no bit, and what answers only a kill or only a
// life left is among its side's answers.
static_assert((kAfterHitCaster & kAfterHitTarget) == 0);
static_assert((kAfterKillCaster & ~kAfterHitCaster) == 0);
static_assert(((kAfterKillTarget | kAfterLifeTarget) & ~kAfterHitTarget) == 0);
// What saves or avenges an attacker that the answers have killed. Its divine shield is asked at any life.
constexpr std::uint64_t kAttackerLastChances =
    CardStatus::abilities({Marker::Reincarnation, Marker::Nirvana, Marker::Explosion});

constexpr bool wordHas(std::uint64_t word, Marker marker) { return (word & CardStatus::abilities({marker})) != 0; }

}  // namespace

void SkillData::normalAttack() {
    if (Card* target = livingFacing()) {
        normalAttackCard(*target);
    } else {
        normalAttackHero();
    }
}

[[gnu::flatten]] void SkillData::normalAttackCard(Card& target) {
    if (isProtected(target)) return;
    if (target.has(StatusList::PhysicalImmunity)) return log("不受物理伤害");
    if (!caster.hasAbilities() && !target.hasAbilities()) return plainHit(target);

    int damage = rules.physicalHurt(caster, target);
    if (caster.hasAny(kBeforeHitCaster)) damage = checkBeforeAttackSkill(target, damage);
    // What only a display plays is left out of a battle that keeps no records.
    if (battle.keepsEffects) {
        battle.showMove(EffectCode::Lunge, caster);
        battle.showHit(caster.type, target, ParticleType::Spurting);
    }
    if (rules.dodge(target)) return dodgeSkill(target);
    if (caster.hasAny(kDuringHitCaster) || target.hasAny(kDuringHitTarget)) {
        damage = checkDuringAttackSkill(target, damage);
    }
    if (rules.expel(damage, caster, target)) return addAnionc();

    int newLife = std::max(target.hp - damage, 0);
    const bool shielded = rules.divineShield(newLife, target);
    if (shielded) {
        battle.show(EffectCode::DivineShield, &target);
        newLife = 1;
        damage = 0;
    }
    // The number comes first on screen, but the reactions still see the life from before the hit.
    std::size_t number = 0;
    if (battle.keepsEffects) {
        number = battle.effects.size();
        Effect& shown = battle.show(EffectCode::LifeNumber, &target);  // Completed once the reactions are over.
        shown.from = target.hp;
        shown.change = -damage;
    }
    bool revived = false;
    const std::uint64_t mine = caster.abilityWord() & kAfterHitCaster;
    const std::uint64_t theirs = target.abilityWord() & kAfterHitTarget;
    // Whether a kill leaves the stage something to do is no guess: what cannot act is chosen without a branch, and one
    // mask serves both words, as they share no bit.
    const std::uint64_t onKill = -static_cast<std::uint64_t>(newLife == 0);
    const std::uint64_t idle = (kAfterLifeTarget & onKill) | ((kAfterKillCaster | kAfterKillTarget) & ~onKill);
    if (((mine | theirs) & ~idle) != 0) {
        revived = checkAfterAttackSkill(target, newLife, damage, mine, theirs);
    } else {
        rules.removeAddAttack(caster);
    }
    if (!shielded && !revived) battle.storeLife(target, newLife);
    if (battle.keepsEffects && number < battle.effects.size()) battle.effects[number].complete(target);
    // Only now, so that an attacker that explodes takes its share of the life that the hit has left.
    if (caster.has(Marker::DivineShield) || (!caster.isAlive() && caster.hasAny(kAttackerLastChances))) {
        checkAtkCardSkill(target);
    }
    if (rules.violent(caster, target)) log("普通攻击 嗜血狂暴");
}

void SkillData::plainHit(Card& target) {
    const int damage = rules.physicalHurt(caster, target);
    if (!battle.keepsEffects) return battle.storeLife(target, target.hp - damage);
    battle.showMove(EffectCode::Lunge, caster);
    battle.showHit(caster.type, target, ParticleType::Spurting);
    battle.setLife(target, target.hp - damage, -damage);
}

void SkillData::normalAttackHero() {
    int damage = caster.atk;
    if (caster.hasAny(kHeroHitCaster)) {
        damage = rules.revenge(damage, caster, static_cast<int>(own.graveyard.size()));
        damage = rules.fightToWinOrDie(damage, caster);
    }
    battle.showMove(EffectCode::Lunge, caster);
    if (!rules.guard(oppositeCards, damage, caster)) battle.changeHeroLife(otherSide(battle.actingSide), -damage);
    rules.removeAddAttack(caster);
}

[[gnu::flatten]] int SkillData::checkBeforeAttackSkill(const Card& target, int damage) {
    damage = rules.haemophilus(damage, caster);
    damage = rules.beicihilus(damage, caster);
    damage = rules.revenge(damage, caster, static_cast<int>(own.graveyard.size()));
    damage = rules.fightToWinOrDie(damage, caster);
    return rules.raceSlayers(damage, caster, target);
}

[[gnu::flatten]] int SkillData::checkDuringAttackSkill(Card& target, int damage) {
    if (rules.puncture(caster)) punctureSkill(damage);
    damage = rules.raceDefences(damage, caster, target);
    damage = rules.physical_Resistance(damage, target);
    return rules.block(damage, target);
}

[[gnu::flatten]] bool SkillData::checkAfterAttackSkill(Card& target, int newLife, int damage, std::uint64_t mine,
                                                       std::uint64_t theirs) {
    // Each rule is asked only if its card has its ability. Only a rule's own ability is spent or lost in this stage,
    // and only after it has been asked, so the words read before stand for the whole stage.
    const bool revived = (theirs & kAfterKillTarget) != 0 && revive(newLife, target);
    if (revived) newLife = 1;

    if (wordHas(mine, Marker::Struggle) && rules.struggling_To_Hit(damage, newLife, caster, target)) {
        battle.show(EffectCode::Puncture, &caster);
    }
    if (wordHas(mine, Marker::Vampire) && rules.vampire(caster)) vampireSkill(damage);
    if (wordHas(theirs, Marker::Explosion) && rules.blew(damage, target)) explodeSkill(caster, target);
    if (wordHas(mine, Marker::CombatRecovery) && rules.combatReply(newLife, caster)) combatReplySkill();
    if (wordHas(mine, Marker::BloodTouch)) rules.booldTouch(damage, newLife, caster, actingIndex);
    if (wordHas(theirs, Marker::Backhand) && rules.backhand(target)) strikeBackSkill(target);
    if (wordHas(theirs, Marker::Spikes) && rules.spiked(damage, target)) spikedSkill(damage, target);

    // A target's afterimage rolls whenever an affliction is asked, whatever the attacker has.
    const bool afterimage = wordHas(theirs, Marker::Afterimage);
    if ((afterimage || wordHas(mine, Marker::Ignite)) && rules.ignite(caster, target)) {
        battle.show(EffectCode::MagicHit, &target, ParticleType::Negative1).icon = StatusIcon::Burn;
    }
    if (afterimage || wordHas(mine, Marker::Cold)) {
        if (const auto chill = rules.cold(caster, target); chill != SkillDataAlone::Chill::None) {
            coldSkill(target, chill == SkillDataAlone::Chill::New);
        }
    }
    if ((afterimage || wordHas(mine, Marker::Paralysis)) && rules.paralysis(caster, target)) {
        battle.show(EffectCode::MagicHit, &target, ParticleType::Negative1).icon = StatusIcon::Paralysis;
    }
    if (wordHas(mine, Marker::Lethal)) rules.lethal(caster, target);
    if ((afterimage || wordHas(mine, Marker::Shock)) && rules.shock(caster, target)) {
        battle.show(EffectCode::Shock, &target);
    }

    if (wordHas(theirs, Marker::Invisibility)) rules.stealth(newLife, target);
    if (wordHas(theirs, Marker::Fanaticism)) rules.fanaticism(target, newLife);
    if (wordHas(theirs, Marker::DevilAbsorb)) rules.devilAbosrb(caster, target);
    rules.removeAddAttack(caster);
    return revived;
}

[[gnu::flatten]] void SkillData::checkAtkCardSkill(Card& target) {
    revive(caster.hp, caster);
    if (rules.divineShield(caster.hp, caster)) {
        battle.show(EffectCode::DivineShield, &caster);
        battle.changeLife(caster, 0);
    }
    if (!caster.isAlive() && caster.spend(Marker::Explosion)) explodeSkill(target, caster);
}

void SkillData::dodgeSkill(Card& target) {
    log("闪躲");
    battle.show(EffectCode::Miss, &target);
    rules.removeAddAttack(caster);
}

void SkillData::addAnionc() {
    rules.removeAddAttack(caster);
    std::erase_if(battle.effects, [](const Effect& effect) { return !effect.isCue(); });
    battle.showMove(EffectCode::ExpelStrike, caster);
    report.expels = true;
}

void SkillData::strikeBackSkill(Card& target) {
    const int damage = getCardReallyHurt(target, 0.3f, caster);
    battle.showHit(target.type, caster);
    battle.changeLife(caster, -damage);
}

void SkillData::spikedSkill(int damage, Card& target) {
    battle.show(EffectCode::Spikes, &target);
    battle.changeLife(caster, -whole(damage * 0.25));
}

void SkillData::coldSkill(Card& target, bool isNew) {
    if (!isNew) {
        battle.show(EffectCode::MagicHit, &target, ParticleType::Negative1);
        return;
    }
    battle.show(EffectCode::MagicHit, &target, ParticleType::Negative2).icon = StatusIcon::Cold;
    battle.setAttack(target, whole(target.atk * 0.8 + 0.5), whole(whole(target.atk * -0.2) + 0.5));
}

void SkillData::vampireSkill(int damage) {
    const int cap = sum(caster.orgLife, caster.extraLife);
    log("reallyLife-------{}", cap);
    battle.show(EffectCode::Vampire, &caster);
    healUpTo(caster, whole(damage * 0.2), cap);
}

void SkillData::punctureSkill(int damage) {
    const SideId defender = otherSide(battle.actingSide);
    battle.storeHeroLife(defender, whole(battle.side(defender).life - damage * 0.35));
    battle.show(EffectCode::Puncture, &caster);
}

}  // namespace game
