// Skills that heal or protect the caster's own side.
#include <array>

#include "Classes/battle/skills/ActiveSkills.h"

namespace game::skills {
namespace {

constexpr int kRejuvenationLifeLimit = 10000;
constexpr int kShieldCharges = 2;

struct Heal {
    double share;
    double shareWhenWounded;  ///< What a lethal wound leaves of it.
};

constexpr Heal kCure{0.3, 0.3};
constexpr Heal kHeal{0.25, 0.3};
constexpr Heal kRejuvenation{0.4, 0.6};

int missingLife(const Card& card) { return std::max(sum(card.orgLife, card.extraLife) - card.hp, 0); }

/// An immune caster heals nobody with a single heal.
bool canHeal(const Card& caster, const Card& target) { return missingLife(target) > 0 && !isImmune(caster); }

int healAmount(const Card& caster, const Card& target, const Heal& heal) {
    const double full = caster.atk * heal.share;
    if (missingLife(target) <= full) return missingLife(target);
    return whole(isLethal(target) ? full * heal.shareWhenWounded : full);
}

/// Both tests taken, without a branch between them: the choosers below weigh every card so.
bool isHealable(const Card& card) { return card.isAlive() & !isImmune(card); }

Card* firstInDanger(const SkillData& action, double shareOfLife) {
    const auto found = std::ranges::find_if(
        action.ownCards, [&](const Card* card) { return card->isAlive() && card->hp <= card->orgLife * shareOfLife; });
    return found == action.ownCards.end() ? nullptr : *found;
}

}  // namespace

void cure(SkillData& action) {
    Battle& battle = action.battle;
    if (std::ranges::all_of(action.ownCards, [](const Card* card) { return isImmune(*card); })) return;
    action.cooldown = 4;
    battle.playSound("Cure.wav");
    battle.showMove(EffectCode::StatusWobble, action.caster);
    for (Card* card : action.ownCards) {
        if (!isHealable(*card)) continue;
        battle.changeLife(*card, healAmount(action.caster, *card, kCure)).particle = ParticleType::Gain2;
    }
}

void heal(SkillData& action) {
    Battle& battle = action.battle;
    // Each card is written, and counted only if it is wounded, without a branch for it.
    std::array<Card*, kRowSize> wounded{};
    int count = 0;
    for (Card* card : action.ownCards) {
        wounded[count] = card;
        count += isHealable(*card) & (card->hp < card->orgLife);
    }
    // The pick itself, not a card found again by its instance id: cards made from the catalogue share an empty one,
    // and a namesake could be dead or unhurt.
    Card& target = count == 0 ? action.caster : *wounded[battle.draw(count)];
    battle.playSound("Cure.wav");
    battle.showMove(EffectCode::StatusWobble, action.caster, &target);
    battle.show(EffectCode::AddLife, &target, ParticleType::Gain2);
    if (canHeal(action.caster, target)) {
        log("OrgLife: {}------Life:{}", target.orgLife - target.hp, whole(action.caster.atk * kHeal.share));
        battle.changeLife(target, healAmount(action.caster, target, kHeal));
    } else {
        log("orgLife-----{}", target.orgLife);
        battle.changeLife(target, 0);
    }
}

void rejuvenation(SkillData& action) {
    Battle& battle = action.battle;
    Card* target = &action.caster;
    int lowest = kRejuvenationLifeLimit;
    for (Card* card : action.ownCards) {
        // Every test taken, without a branch for each: the cards' lives are no guess.
        const bool lower = isHealable(*card) & (missingLife(*card) != 0) & (card->hp < lowest);
        target = lower ? card : target;
        lowest = lower ? card->hp : lowest;
    }
    battle.playSound("Cure.wav");
    battle.showMove(EffectCode::StatusWobble, action.caster, target);
    battle.show(EffectCode::Rejuvenation, target);
    if (isImmune(action.caster)) battle.show(EffectCode::Immune, target);
    battle.changeLife(*target, canHeal(action.caster, *target) ? healAmount(action.caster, *target, kRejuvenation) : 0);
}

void blessing(SkillData& action) {
    Battle& battle = action.battle;
    battle.playSound("Cure.wav");
    battle.showMove(EffectCode::StatusWobble, action.caster).portrait = battle.actingSide;
    battle.show(EffectCode::Blessing, nullptr).portrait = battle.actingSide;
    // The world boss and the first battle's heroes have more life than their recorded maximum.
    const int missing = std::max(action.own.maxLife - action.own.life, 0);
    battle.changeHeroLife(battle.actingSide, std::min(missing, whole(action.caster.atk * 0.2)));
}

void shelter(SkillData& action) {
    Card* target = firstInDanger(action, 0.2);
    if (!target) return;
    action.cooldown = 5;
    action.battle.showMove(EffectCode::StatusWobble, action.caster, target);
    action.battle.show(EffectCode::Shelter, target);
    constexpr CardStatusInfo kSheltered{Status::Shelter, 1, false, 2};
    target->add(StatusList::Protection, kSheltered);
    target->add(StatusList::Control, kSheltered);
}

void shield(SkillData& action) {
    Card* target = firstInDanger(action, 0.3);
    if (!target) return;
    action.cooldown = 5;
    target->set(Marker::Shield);
    target->shieldCharges = kShieldCharges;
    action.battle.showMove(EffectCode::StatusWobble, action.caster, target);
    action.battle.show(EffectCode::Shield, target);
    if (isImmune(*target)) action.battle.show(EffectCode::Immune, target);
}

void sneak(SkillData& action) {
    action.caster.add(StatusList::Protection, {Status::Sneak, 1, false, 1});
    action.battle.show(EffectCode::Stealth, &action.caster);
}

}  // namespace game::skills
