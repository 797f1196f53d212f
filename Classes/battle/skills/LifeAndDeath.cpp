// Skills that kill or raise a card outside the rules of damage: no last chance answers them.
#include "Classes/battle/skills/ActiveSkills.h"

namespace game::skills {
namespace {

constexpr int kGravesForResurrection = 4;

void kill(Battle& battle, Card& card) {
    battle.storeLife(card, 0);
    battle.show(EffectCode::HideCard, &card);
}

/// Draws again until the card fits; the caller knows that one does.
template <class Predicate>
Card& drawCard(Battle& battle, const BoardRow& cards, Predicate fits) {
    // Cards that do not fit cost a draw each, and if none fits this does not return. sacrifice
    // counts the living and repatriate the exposed positions before calling.
    while (true) {
        Card* card = cards[battle.draw(static_cast<int>(cards.size()))];
        if (fits(card)) return *card;
    }
}

/// A card that died in this turn is buried, but still holds its place on the field.
bool isRaisable(const Side& side, const Card* buried) {
    // Compares pointers, so a namesake on the field does not keep a buried card from being raised.
    return std::ranges::find(side.field, buried) == side.field.end();
}

void fuhuoCard(SkillData& action) {
    const Side& own = action.own;
    const auto raisable = [&](const Card* card) { return isRaisable(own, card); };
    // Draws a number among the raisable cards, then counts down to it. The decrement stands behind
    // the test, so cards still on the field are not counted: with A, B, C buried, B on the field
    // and 1 drawn, C is picked. At least one card must be raisable, or the search would end past
    // the graveyard.
    int position = action.battle.draw(static_cast<int>(std::ranges::count_if(own.graveyard, raisable)));
    Card& card =
        **std::ranges::find_if(own.graveyard, [&](const Card* buried) { return raisable(buried) && position-- == 0; });
    // The reference is to the card itself, not to its slot in the graveyard, so it outlives the
    // erasing.
    std::erase(action.own.graveyard, &card);
    action.own.hand.push_back(&card);
    action.battle.storeLife(card, card.orgLife);
    card.atk = card.orgAttack;
    card.inGraveyard = false;
    action.report.raised = &card;
}

void finishBanishment(SkillData& action) {
    // Resistance is tested after the wind-up, not at the cast, on the target that repatriate
    // stored.
    if (!action.resists(*action.windUpTarget)) kill(action.battle, *action.windUpTarget);
}

}  // namespace

void sacrifice(SkillData& action) {
    Battle& battle = action.battle;
    Card& caster = action.caster;
    // Two living cards guarantee one besides the caster, without which drawCard would not end.
    if (std::ranges::count_if(action.ownCards, &Card::isAlive) < 2) return;
    battle.playSound("xianji.wav");
    Card& victim =
        drawCard(battle, action.ownCards, [&](const Card* card) { return card != &caster && card->isAlive(); });
    battle.show(EffectCode::Sacrifice, &caster);
    if (isImmune(victim)) return action.rules.showMiss(victim);

    battle.setAttack(caster, whole(timesFloat(caster.atk, 1.6f)), whole(timesFloat(caster.atk, 0.6f)));
    // Must come before setLife, which changes the hp it reads. A life of 500 becomes 800 with 300
    // extra; missingLife in the healing skills adds that extra to orgLife, so the gain can be
    // healed back.
    caster.extraLife = whole(caster.hp * 0.6);
    battle.setLife(caster, whole(caster.hp * 1.6), whole(timesFloat(caster.hp, 0.6f)));
    kill(battle, victim);
}

void resurrection(SkillData& action) {
    const Side& own = action.own;
    const auto raisable = [&](const Card* card) { return isRaisable(own, card); };
    if (std::ssize(own.graveyard) < kGravesForResurrection || own.handIsFull() ||
        std::ranges::none_of(own.graveyard, raisable)) {
        return;
    }
    action.cooldown = 3;
    if (action.battle.actingSide == SideId::Player) log("复活术");
    action.battle.showMove(EffectCode::Raise, action.caster);
    // Nothing is raised yet: fuhuoCard picks the card once the wind-up is over.
    action.afterWindUp = fuhuoCard;
}

void repatriate(SkillData& action) {
    if (action.exposedPositions() == 0) return;
    action.windUpTarget = &drawCard(action.battle, action.oppositeCards, isExposed);
    action.battle.showMove(EffectCode::Banish, action.caster, action.windUpTarget);
    action.afterWindUp = finishBanishment;
}

}  // namespace game::skills
