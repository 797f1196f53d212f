// Skills that weaken or confuse the opposing side, and the one that cleanses the own.
#include "Classes/battle/rules/StatusAgeing.h"
#include "Classes/battle/skills/ActiveSkills.h"

namespace game::skills {
namespace {

// frenzied gives up at this value and above, so 30 still goes off and 31 does not.
constexpr int kMadnessPercent = 31;
constexpr int kMadnessDraws = 10;

/// The card whose death sets off the caster's frenzy after a madness. It need not be the victim.
const Card* drawWitness(SkillData& action) {
    // After ten failed draws the last card drawn is kept, so the witness may be unexposed or
    // immune, and it may be the mad card itself. The row must not be empty, which frenzied ensures
    // by asking for two exposed cards.
    const Card* card = nullptr;
    for (int attempt = 0; attempt < kMadnessDraws; ++attempt) {
        card = action.oppositeCards[action.battle.draw(static_cast<int>(action.oppositeCards.size()))];
        if (isExposed(card) && !isImmune(*card)) break;
    }
    return card;
}

/// The caller knows that an exposed card other than the mad one exists.
Card& drawVictim(SkillData& action) {
    // One draw, then steps to the right, wrapping at the end, until a card fits. With five cards,
    // the mad one at 2 and a draw of 2, the order tried is 3, 4, 0, 1. Without a fitting card the
    // loop would not end.
    const int count = static_cast<int>(action.oppositeCards.size());
    int position = action.battle.draw(count);
    while (position == action.actingIndex || !isExposed(action.oppositeCards[position])) {
        position = (position + 1) % count;
    }
    return *action.oppositeCards[position];
}

void showCleansing(SkillData& action, Card& card) {
    action.battle.showMove(EffectCode::StatusWobble, action.caster);
    action.battle.show(EffectCode::Cleanse, &card);
}

bool cleanseAttack(SkillData& action, Card& card) {
    if (!card.has(StatusList::AttackDebuff)) return false;
    int lastAmount = 0;
    for (const CardStatusInfo& status : card.statuses(StatusList::AttackDebuff)) {
        log("查找驱散目标");
        // Worked out before card.atk is reassigned below, because it starts from the attack with
        // the cut still in it. For a ratio of 0.1 and an attack of 90, 90 / 0.9 gives 100, and a
        // tenth of that, 10, is the amount; the 0.6 added each time belongs to the rounding.
        const int uncut = whole(static_cast<float>(card.atk) / (1 - status.value) + 0.6);
        lastAmount = whole((status.isRatio ? timesFloat(uncut, status.value) : status.value) + 0.6);
        card.atk = attackWithout(card, status, true);
    }
    // Dropped after the loop, which still walks this list and hands its entries to attackWithout.
    dropStatuses(action.battle, card, StatusList::AttackDebuff);
    showCleansing(action, card);
    log("tempCardAtk-----{}", lastAmount);
    action.battle.showNumber(EffectCode::AttackNumber, card, card.atk - lastAmount, lastAmount);
    return true;
}

bool cleanseLife(SkillData& action, Card& card) {
    if (!card.has(StatusList::LifeDebuff)) return false;
    for (const CardStatusInfo& status : card.statuses(StatusList::LifeDebuff)) {
        log("DEBUG-----{}", static_cast<int>(status.name));
    }
    // The statuses go, but card.hp is not touched here: life already lost is not given back.
    dropStatuses(action.battle, card, StatusList::LifeDebuff);
    showCleansing(action, card);
    return true;
}

bool cleanseControl(SkillData& action, Card& card) {
    // The shelter skill puts its status on the Control list as well as on Protection, and a
    // cleansing must not take that from the card. A card with Shelter alone on this list therefore
    // counts as not cleansed, and disperse moves on.
    const auto lifted = [](const CardStatusInfo& status) { return status.name != Status::Shelter; };
    for (const CardStatusInfo& status : card.statuses(StatusList::Control)) {
        if (!lifted(status)) continue;
        removeStatusIcon(action.battle, card, status.name);
        action.battle.removeIcon(card, StatusIcon::Control);
        showCleansing(action, card);
    }
    // Erased in a second pass, so that the loop above does not change the list it walks. The
    // number erased tells whether anything was lifted.
    return card.eraseStatuses(StatusList::Control, lifted) > 0;
}

/// A card carries at most one lethal wound.
bool cleanseWound(SkillData& action, Card& card) {
    if (!isLethal(card)) return false;
    card.clearStatuses(StatusList::LethalWound);
    showCleansing(action, card);
    return true;
}

}  // namespace

void deterrence(SkillData& action) {
    Battle& battle = action.battle;
    if (action.oppositeCards.empty()) return;
    battle.playSound("DeBuff.wav");
    for (Card* card : action.oppositeCards) {
        if (!isExposed(card)) continue;
        battle.show(EffectCode::Deterrence, card, ParticleType::Negative2);
        if (action.resists(*card)) continue;
        // An attack of 87 gives 8.7 + 0.5 = 9.2, so a cut of 9. The status records the 78 that
        // remain, which has to be worked out before changeAttack alters the card.
        const int cut = whole(card->atk * 0.1 + 0.5);
        card->add(StatusList::AttackDebuff, {Status::Deterrence, 0.1f, true, 3, card->atk - cut});
        log("{}", -cut);
        battle.changeAttack(*card, -cut);
    }
}

void senescence(SkillData& action) {
    Battle& battle = action.battle;
    Card* target = action.facing();
    if (!isExposed(target)) return;
    action.cooldown = 4;
    battle.playSound("DeBuff.wav");
    battle.showMove(EffectCode::MagicCast, action.caster, target);
    battle.show(EffectCode::Senescence, target);
    if (action.resists(*target)) return log("描述");

    // Taken before setLife changes hp, and needed again for checkSoulResonant. The life left and
    // the loss are rounded apart: 1005 splits into 703.5 and 301.5, so the two whole numbers need
    // not add up to 1005.
    const int loss = whole(timesFloat(target->hp, 0.3f));
    battle.setLife(*target, whole(target->hp * 0.7), -loss);
    target->add(StatusList::AttackDebuff, {Status::Senescence, 0.2f, true, 2});
    battle.setAttack(*target, whole(target->atk * 0.8), -whole(timesFloat(target->atk, 0.2f)));
    action.checkSoulResonant(loss, *target);
    action.checkRemainLifeSkill(*target);
}

void wingClip(SkillData& action) {
    Card* target = action.livingFacing();
    if (!target) return;
    action.cooldown = 4;
    // The cooldown is already spent here, so a protected target costs the caster its turns of
    // waiting though nothing is shown.
    if (isProtected(*target)) return;
    action.battle.showMove(EffectCode::MagicCast, action.caster, target);
    // Settled before the effect is shown, because the effect carries the answer.
    const bool resisted = action.rules.shrugsOff(*target);
    action.battle.show(EffectCode::Dizziness, target).resisted = resisted;
    if (resisted) return action.rules.showMiss(*target);
    target->add(StatusList::Control, {Status::WingClip, 1, true, 1});
}

void frenzied(SkillData& action) {
    Battle& battle = action.battle;
    Card* mad = action.livingOpposite();
    // The mad card counts as one of the two exposed cards; the second is what lets drawVictim end.
    if (action.idProbability() >= kMadnessPercent || !isExposed(mad) || positionCount(action.exposedPositions()) < 2)
        return;
    action.attackType = AttkType::Plain;
    battle.playSound("sangxin.wav");
    const Card* witness = drawWitness(action);
    battle.showMove(EffectCode::MagicCast, action.caster, mad);
    battle.show(EffectCode::Madness, mad, ParticleType::Negative1);
    if (action.resists(*mad)) {
        battle.show(EffectCode::MadnessEnd, mad);
        return;
    }

    Card& victim = drawVictim(action);
    // From here the mad card is the one that acts: the move starts from it and the damage is
    // reckoned from it, not from the caster.
    battle.showMove(EffectCode::MagicCast, *mad, &victim);
    battle.showHit(action.caster.type, victim);
    battle.changeLife(victim, -action.getCardReallyHurt(*mad, 1, victim));
    battle.show(EffectCode::MadnessEnd, mad);
    action.CheckViolent(witness);
    action.checkRemainLifeSkill(victim);
}

void disperse(SkillData& action) {
    action.cooldown = 3;
    // Goes from the last card to the first and stops at the first one it cleanses. The cooldown is
    // spent even if none needed it.
    for (auto place = action.ownCards.rbegin(); place != action.ownCards.rend(); ++place) {
        Card* card = *place;
        if (!card->isAlive()) continue;
        // One after the other, each whether or not one before it cleansed anything.
        bool cleansed = cleanseAttack(action, *card);
        cleansed |= cleanseLife(action, *card);
        cleansed |= cleanseControl(action, *card);
        cleansed |= cleanseWound(action, *card);
        if (cleansed) return;
    }
}

}  // namespace game::skills
