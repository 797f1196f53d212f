/*
 * Changes life and attack and, when records are kept, leaves an effect for each change. Values are
 * stored first and recorded second, so that a record carries the old value, the shown change and
 * the result. Deaths are noted in one place, storeLife, whichever rule caused them.
 */
#include "Classes/battle/rules/Battle.h"

#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/model/Hero.h"

namespace game {

// Adding a record may move the whole list in memory, which ends the use of references returned
// earlier.
[[gnu::noinline]] Effect& Battle::keep(EffectCode code, Card* target, ParticleType particle) {
    Effect& effect = effects.emplace_back();
    effect.code = code;
    effect.target = target;
    effect.particle = particle;
    if (code == EffectCode::GroupDamage) effect.group.push_back(target);
    return effect;
}

void Battle::showHit(int attackKind, Card& target, ParticleType particle) {
    constexpr EffectCode kHits[] = {EffectCode::Hit1, EffectCode::Hit2, EffectCode::Hit3, EffectCode::Hit4};
    if (attackKind >= 1 && attackKind <= std::ssize(kHits)) show(kHits[attackKind - 1], &target, particle);
}

Effect& Battle::showNumber(EffectCode code, Card& card, int from, int change) {
    if (!keepsEffects) return dropped_;  // Nothing reads a number that is not kept.
    Effect& number = keep(code, &card, ParticleType::None);
    number.from = from;
    number.change = change;
    number.complete(card);
    return number;
}

void Battle::playSound(const char* file) { show(EffectCode::Sound, nullptr).sound = file; }

void Battle::removeIcon(Card& card, StatusIcon icon) { show(EffectCode::RemoveIcon, &card).icon = icon; }

// The shown change is not clamped: a card with 30 life that takes 50 shows -50 and ends at 0.
Effect& Battle::setLife(Card& card, int life, int shownChange) {
    const int before = card.hp;
    storeLife(card, life);
    return showNumber(EffectCode::LifeNumber, card, before, shownChange);
}

void Battle::setAttack(Card& card, int attack, int shownChange) {
    const int before = std::exchange(card.atk, std::max(attack, 0));
    showNumber(EffectCode::AttackNumber, card, before, shownChange);
}

void Battle::changeHeroLife(SideId id, int change) {
    // Without records the life must still be stored.
    if (!keepsEffects) return storeHeroLife(id, sum(side(id).life, change));
    Effect& number = show(EffectCode::HeroNumber, nullptr);
    number.portrait = id;
    number.from = side(id).life;
    number.change = change;
    storeHeroLife(id, sum(number.from, change));
    number.life = side(id).life;
}

void Battle::storeLife(Card& card, int life) {
    life = std::max(life, 0);
    const int before = std::exchange(card.hp, life);
    lifeChanged |= before != life;
    // Only the step from life to 0 is a death, so a second blow to a dead card does not count it
    // twice.
    const bool died = life == 0 && before != 0;
    unburied += died;
    deadOnFields |= died;
    decksUntested |= died;
}

void Battle::storeHeroLife(SideId id, int life) {
    life = std::max(life, 0);
    lifeChanged |= std::exchange(side(id).life, life) != life;
    if (id == SideId::Player) {
        hero().setLife(life);
    } else {
        enemy().life = life;
    }
}

}  // namespace game
