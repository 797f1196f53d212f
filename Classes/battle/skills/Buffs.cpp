// Skills that strengthen the caster or its side.
#include "Classes/battle/skills/ActiveSkills.h"

namespace game::skills {
namespace {

constexpr int kCardsForAura = 3;
constexpr int kNeverAgain = -1;  // Cooldowns count down only from above 0.

struct Aura {
    Race race;
    EffectCode effect;
    Status status;
};

bool isKin(const Card& card, Race race) { return card.race == race && card.isAlive(); }

// Dead cards don't count towards the three, though they stay in the row.
bool checkCardTypeCount(const BoardRow& cards, Race race) {
    return std::ranges::count_if(cards, [&](const Card* card) { return isKin(*card, race); }) >= kCardsForAura;
}

// Strengthens the living cards of one race, provided there are at least three. With fewer it
// returns before anything is shown or changed.
void castAura(SkillData& action, const Aura& aura) {
    Battle& battle = action.battle;
    if (!checkCardTypeCount(action.ownCards, aura.race)) return;
    battle.showMove(EffectCode::StatusWobble, action.caster);
    for (Card* card : action.ownCards) {
        if (aura.race == Race::Demon) log("_atkCard->getRace()=={}", static_cast<int>(card->race));
        if (!isKin(*card, aura.race)) continue;
        battle.show(aura.effect, card);
        card->add(StatusList::AttackBuff, {aura.status, 0.25f, true, 3});
        // Both values come from the attack before the change: 400 becomes 500 and 100 is shown.
        // The factor applies to the current attack, so it builds on earlier buffs.
        battle.setAttack(*card, whole(card->atk * 1.25), whole(timesFloat(card->atk, 0.25f)));
    }
}

}  // namespace

void heroic(SkillData& action) {
    Card& caster = action.caster;
    caster.add(StatusList::AttackBuff, {Status::Heroic, 0.25f, true, 3});
    action.battle.show(EffectCode::AddAttack, &caster, ParticleType::Gain);
    // Adds 0.5 before each conversion, which castAura doesn't, so the two can differ by a point
    // for the same attack.
    action.battle.setAttack(caster, whole(timesFloat(caster.atk, 1.25f) + 0.5),
                            whole(timesFloat(caster.atk, 0.25f) + 0.5));
}

void holyWarsong(SkillData& action) { castAura(action, {Race::Protoss, EffectCode::ProtossAura, Status::HolyWarsong}); }

void devilRoar(SkillData& action) { castAura(action, {Race::Demon, EffectCode::DemonAura, Status::DevilRoar}); }

void unionContracts(SkillData& action) {
    for (const Card* card : action.ownCards) log("{}-=======", static_cast<int>(card->race));
    castAura(action, {Race::Terran, EffectCode::TerranAura, Status::UnionContract});
}

void inspire(SkillData& action) {
    Battle& battle = action.battle;
    action.cooldown = kNeverAgain;  // Spent even when the side is not outnumbered.
    // The other row must be longer by at least two: three cards against five go on, three against
    // four stop here.
    if (action.ownCards.size() + 1 >= action.oppositeCards.size()) return;
    battle.showMove(EffectCode::StatusWobble, action.caster);
    for (Card* card : action.ownCards) {
        if (!card->isAlive() || isImmune(*card)) continue;
        const int heal = whole(action.caster.atk * 0.35);
        card->add(StatusList::AttackBuff, {Status::Inspire, 0.2f, true, 3});
        battle.show(EffectCode::AddLife, card, ParticleType::Gain2);
        // The heal comes from the caster's attack, not the receiver's. With an attack of 1000 it
        // is 350, and a card for which isLethal holds gets 105.
        battle.changeLife(*card, isLethal(*card) ? whole(heal * 0.3) : heal);
        battle.show(EffectCode::AddAttack, card);
        battle.setAttack(*card, whole(timesFloat(card->atk, 1.2f)), whole(card->atk * 0.2));
    }
}

void holdStrength(SkillData& action) {
    Card& caster = action.caster;
    action.cooldown = 2;
    action.battle.showMove(EffectCode::MagicCast, caster);
    action.battle.show(EffectCode::HoldStrength, &caster);
    caster.add(StatusList::AttackBuff, {Status::HoldStrength, 0.35f, true, 50});
    // Raises the current attack, so a later cast multiplies a value that already holds the earlier
    // gain.
    action.battle.setAttack(caster, whole(caster.atk * 1.35), whole(timesFloat(caster.atk, 0.35f)));
}

// Only sets the marker and plays the sound; no life changes hands here.
void vampire(SkillData& action) {
    action.caster.set(Marker::Vampire);
    action.battle.playSound("Cure.wav");
}

void swift(SkillData& action) {
    // Wakes the caster in any case and keeps the former state. The icon and the effect follow only
    // if it was asleep and this is no world boss fight.
    const bool wasAwake = std::exchange(action.caster.ready, true);
    if (wasAwake || action.battle.worldBoss) return;
    action.battle.removeIcon(action.caster, StatusIcon::Sleep);
    action.battle.show(EffectCode::Swift, &action.caster);
}

}  // namespace game::skills
