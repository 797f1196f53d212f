/*
 * Plays out what a skill's hit sets off: the victim's explosion, then its soul resonance or the
 * caster's combat recovery, then the last chances of a card low on life. `hit` lowers the life and
 * returns the damage that `checkHitReactions` needs. `rules` decides whether an ability applies;
 * the methods here show it and change the cards through the `battle` that both share.
 */
#include "Classes/battle/rules/SkillData.h"

#include "Classes/battle/rules/StatusAgeing.h"

namespace game {

Card* SkillData::livingOpposite(int offset) const {
    Card* card = cardAt(oppositeCards, actingIndex + offset);
    return card && card->isAlive() ? card : nullptr;
}

unsigned SkillData::exposedPositions() const {
    return positionsWhere(oppositeCards, [&](const Card& card) { return card.isAlive() & !isProtected(card); });
}

// A card with an afterimage rolls anew on each call, so ask once per effect and keep the answer.
bool SkillData::resists(Card& card) {
    if (!rules.shrugsOff(card)) return false;
    rules.showMiss(card);
    return true;
}

int SkillData::hit(Card& target, float factor, bool resistible) {
    const int damage = getCardReallyHurt(caster, factor, target, resistible);
    battle.changeLife(target, -damage);
    return damage;
}

// The explosion and the combat recovery look for a dead victim, so both must come before
// `checkRemainLifeSkill`, which can revive it.
void SkillData::checkHitReactions(int damage, Card& victim) {
    if (!victim.hasAny(kHitAnswers) && !caster.has(Marker::CombatRecovery)) return;
    checkexplode(victim);
    checkSoulResonant(damage, victim);
    checkRemainLifeSkill(victim);
}

void SkillData::checkexplode(Card& victim) {
    if (victim.isAlive() || !victim.spend(Marker::Explosion)) return;
    battle.show(EffectCode::Explosion, &victim);
    if (!resists(caster)) takeExplosion(caster);
}

// A resonating victim turns the same damage on the caster, and combat recovery is then not asked
// about.
void SkillData::checkSoulResonant(int damage, Card& victim) {
    if (!victim.has(Marker::SoulResonance)) {
        if (rules.combatReply(victim.hp, caster)) combatReplySkill();
        return;
    }
    battle.show(EffectCode::SoulResonance, &victim);
    if (resists(caster)) return;

    battle.changeLife(caster, -damage);
    if (!caster.isAlive() && !battle.worldBoss && caster.spend(Marker::Explosion)) {
        battle.show(EffectCode::Explosion, &caster);
        if (isImmune(victim)) {
            rules.showMiss(victim);
        } else {
            takeExplosion(victim);
        }
    }
    log("remainLife--------{}", caster.hp);
    checkRemainLifeSkill(caster);
    // Asked after the caster's last chances: a caster brought back to life sets off no frenzy.
    if (!battle.worldBoss) rules.violent(victim, caster);
}

void SkillData::checkRemainLifeSkill(Card& card) {
    if (!card.hasAny(kLastChances)) return;
    if (!rules.stealth(card.hp, card) && !rules.divineShield(card.hp, card)) revive(card.hp, card);
}

void SkillData::combatReplySkill() {
    battle.show(EffectCode::CombatRecovery, &caster);
    healUpTo(caster, whole(caster.orgLife * 0.3), caster.orgLife);
}

// With a cap of 1000 and an amount of 300, a card at 900 gains 100 and one at 1100 gains 0. The
// amount must not be negative, or the clamp's bounds would cross.
void SkillData::healUpTo(Card& card, int amount, int cap) {
    // Inspiration and sacrifice can lift a card above the cap; a heal never takes that away.
    battle.changeLife(card, std::clamp(cap - card.hp, 0, amount));
}

void SkillData::explodeSkill(Card& victim, Card& exploding) {
    log("进入爆炸点");
    battle.show(EffectCode::Explosion, &exploding);
    if (!resists(victim)) takeExplosion(victim);
}

void SkillData::takeExplosion(Card& victim) { battle.setLife(victim, whole(victim.hp * 0.7), -whole(victim.hp * 0.3)); }

bool SkillData::revive(int life, Card& card) {
    if (rules.rebirth(life, card)) {
        aliveAgainSkill(card);
    } else if (rules.nirvana(life, card)) {
        reslutBanSkill(card);
    } else {
        return false;
    }
    removeBuff(card);
    return true;
}

void SkillData::aliveAgainSkill(Card& card) {
    battle.show(EffectCode::Rebirth, &card);
    // The card may still hold its life from before the hit; from 0, the gain ends at exactly half
    // of `orgLife`.
    battle.storeLife(card, 0);
    battle.changeLife(card, whole(card.orgLife * 0.5));
}

void SkillData::reslutBanSkill(Card& card) {
    battle.show(EffectCode::Nirvana, &card);
    battle.storeLife(card, 0);
    battle.changeLife(card, card.orgLife);
    // Earlier gains and losses of attack are dropped: an `orgAttack` of 200 ends as 230.
    card.atk = card.orgAttack;
    battle.setAttack(card, whole(card.orgAttack + card.orgAttack * 0.15), whole(card.orgAttack * 0.15));
}

void SkillData::removeBuff(Card& card) {
    dropStatuses(battle, card, StatusList::AttackDebuff);
    dropStatuses(battle, card, StatusList::LifeDebuff);
}

}  // namespace game
