// Magic that hits several opposing cards: three at random, or the card opposite with its neighbours.
#include <bit>

#include "Classes/battle/skills/ActiveSkills.h"

namespace game::skills {
namespace {

constexpr int kRandomTargets = 3;
constexpr int kBossParalysisPercent = 51;
constexpr int kSplashPoisonPercent = 46;
// Lies outside the -1, 0 and 1 that blastSpread computes, because 0 already means both sides.
constexpr int kNoSpread = 2;

// What sets one storm apart from another. castStorm rolls against statusPercent and, on success,
// sets the icon and calls afflict with the damage of the blow.
struct Storm {
    float share;
    const char* sound;
    AreaBurst burst;
    int statusPercent;
    StatusIcon icon;
    void (*afflict)(Battle&, Card& target, int damage);
};

int chillShown(const Card& card) { return whole(timesFloat(card.atk, 0.2f) + 0.5); }

void burn(Battle&, Card& target, int damage) {
    // The burn is sized by the blow that caused it: damage of 200 leaves a burn of 70.
    target.add(StatusList::LifeDebuff, {Status::MeteorShower, static_cast<float>(whole(damage * 0.35)), false, 2});
}

void paralyse(Battle&, Card& target, int) { target.add(StatusList::Control, kParalysed); }

void chill(Battle& battle, Card& target, int) {
    target.add(StatusList::AttackDebuff, kChilled);
    // Both arguments are worked out before the call, so the new attack and the shown loss come
    // from the same old value.
    battle.setAttack(target, whole(target.atk * 0.8 + 0.5), -chillShown(target));
}

constexpr Storm kMeteorShower{0.5f, "Ice-2.wav", AreaBurst::MeteorShower, 51, StatusIcon::Burn, burn};
constexpr Storm kThunderstruck{0.45f, "Ice-2.wav", AreaBurst::Thunderstruck, 21, StatusIcon::Paralysis, paralyse};
constexpr Storm kIceHurricane{0.4f, "Thunderbolt-2.wav", AreaBurst::IceHurricane, 56, StatusIcon::Cold, chill};

/// Up to three exposed cards, drawn at random and put in field order. One body for the storms' copies and the boss.
[[gnu::noinline]] ShortList<Card*> drawTargets(SkillData& action) {
    ShortList<Card*> targets;
    if (!action.battle.worldBoss && !action.livingOpposite()) return targets;
    // The candidates left are bits of their positions, so that taking one moves none of the others.
    unsigned left = action.exposedPositions();
    int count = positionCount(left);
    unsigned chosen = 0;
    for (int drawnCount = 0; drawnCount < kRandomTargets && count > 0; ++drawnCount) {
        // A draw is made even when one candidate is left, so a cast uses three draws, or as many
        // as there are exposed cards if fewer.
        const int drawn = action.battle.draw(count);
        log("{}-----indexa", drawn);
        const unsigned taken = 1u << nthPosition(left, drawn);
        chosen |= taken;
        left &= ~taken;
        // The decrement inside this log call shrinks the range of the next draw and ends the loop
        // when no candidate is left, so the line is more than logging.
        log("{}-------", --count);
    }
    // Walks the set bits from the lowest up, which gives field order whatever the order of
    // drawing. For 9, that is bits 0 and 3, it takes position 0, clears that bit to leave 8, then
    // takes position 3.
    for (; chosen != 0; chosen &= chosen - 1) targets.push_back(action.oppositeCards[std::countr_zero(chosen)]);
    return targets;
}

/// The living cards to the left of, opposite and to the right of the caster.
ShortList<Card*> neighbourhood(const SkillData& action) {
    ShortList<Card*> cards;
    for (const int offset : {-1, 0, 1}) {
        if (Card* card = action.livingOpposite(offset)) cards.push_back(card);
    }
    return cards;
}

// Called only once there is something to hit, so that a cast which finds no target leaves the
// cooldown alone.
void beginCast(SkillData& action, int cooldown) {
    action.cooldown = cooldown;
    action.attackType = AttkType::Magic;
}

/// Only a display reads a cast's records, so a cast asks once whether the battle keeps them; then the scratch
/// record's group is never filled.
void showCast(SkillData& action, EffectCode move, const ShortList<Card*>& targets, const char* sound,
              ParticleType particle = ParticleType::None) {
    if (!action.battle.keepsEffects) return;
    action.battle.playSound(sound);
    action.battle.showMove(move, action.caster, nullptr, particle).group = targets;
}

// Use the returned record before anything else is shown, as the list of effects may move when it
// grows. venomSplash works out its damage in between and therefore keeps an index.
Effect& showBurst(Battle& battle, Card& target, AreaBurst burst) {
    Effect& effect = battle.show(EffectCode::GroupDamage, &target);
    effect.burst = burst;
    return effect;
}

/// Each storm has a copy of its own, in which its share, its odds and its affliction are constants.
template <const Storm& storm>
void castStorm(SkillData& action) {
    Battle& battle = action.battle;
    const ShortList<Card*> targets = drawTargets(action);
    if (targets.empty()) return;
    beginCast(action, 4);
    showCast(action, EffectCode::GroupCast, targets, storm.sound);
    for (Card* target : targets) {
        // Worked out before the burst is shown, so that the reference to the burst is still good
        // when the icon is set.
        const int damage = action.getCardReallyHurt(action.caster, storm.share, *target);
        Effect& burst = showBurst(battle, *target, storm.burst);
        // The burst is shown even for a blow without damage, but such a blow rolls for no status
        // and sets off no reactions.
        if (damage == 0) continue;
        if constexpr (&storm == &kThunderstruck) log("五雷轰顶");
        if (action.idProbability() < storm.statusPercent) {
            burst.icon = storm.icon;
            // The status is applied before the life is taken, so it lands even if this blow kills
            // the card.
            storm.afflict(battle, *target, damage);
        }
        if constexpr (&storm == &kIceHurricane) log("34443dd   {}", chillShown(*target));
        battle.changeLife(*target, -damage);
        action.checkHitReactions(damage, *target);
        if (!battle.worldBoss) action.CheckViolent(action.facing());
    }
}

// Tells the display which neighbours the blast reaches: -1 for the left only, 1 for the right
// only, 0 for both and 2 for neither. Only exposed cards count.
int blastSpread(const SkillData& action) {
    const bool left = isExposed(action.livingOpposite(-1));
    const bool right = isExposed(action.livingOpposite(1));
    return left || right ? right - left : kNoSpread;
}

void logSpread(const SkillData& action, int direction) {
    const Card* left = cardAt(action.oppositeCards, action.actingIndex - 1);
    const Card* right = cardAt(action.oppositeCards, action.actingIndex + 1);
    const auto protections = [](const Card* card) { return card->statuses(StatusList::Protection).size(); };
    if (left && right) {
        log("des====={} lCard====={} rCard======{}", direction, protections(left), protections(right));
    } else if (left || right) {
        log("des====={} rCard======{}", direction, protections(left ? left : right));
    }
}

// Hits the card opposite and its neighbours in two passes. The first settles for each living card
// whether it resists, the second deals the damage. A world boss or an empty place opposite ends
// the cast before the cooldown is set.
void castBlast(SkillData& action, EffectCode effect) {
    constexpr int kOrder[] = {0, -1, 1};
    Battle& battle = action.battle;
    Card* centre = action.livingOpposite();
    if (battle.worldBoss || !centre) return;
    beginCast(action, 3);
    if (battle.keepsEffects) {
        showCast(action, EffectCode::MagicCast, neighbourhood(action), "Venom-2.wav");
        Effect& bolt = battle.show(effect, centre);
        bolt.direction = blastSpread(action);
        bolt.flipped = battle.actingSide == SideId::Opponent;
    }
    if (effect == EffectCode::Pyroblast && engine::logEnabled()) logSpread(action, blastSpread(action));

    for (const int offset : kOrder) {
        Card* card = action.livingOpposite(offset);
        if (!card) continue;
        if (!isProtected(*card)) battle.show(EffectCode::Shake, card);
        // The marker outlives a cast, so an old one must go before this cast's resistance is
        // decided, or the second pass would skip the card.
        card->clear(Marker::Evaded);
        if (action.resists(*card)) card->set(Marker::Evaded);
    }
    for (const int offset : kOrder) {
        // Looked up again, because an earlier hit in this pass may have changed who is alive.
        Card* card = action.livingOpposite(offset);
        if (!isExposed(card) || card->has(Marker::Evaded)) continue;
        // The neighbours take 0.51 against the centre's 0.85, which is 60 percent of it.
        action.checkHitReactions(action.hit(*card, card == centre ? 0.85f : 0.51f), *card);
        action.CheckViolent(centre);
    }
}

}  // namespace

void meteorShower(SkillData& action) { castStorm<kMeteorShower>(action); }

void thunderstruck(SkillData& action) { castStorm<kThunderstruck>(action); }

void iceHurricane(SkillData& action) { castStorm<kIceHurricane>(action); }

void bossThunder(SkillData& action) {
    const ShortList<Card*> targets = drawTargets(action);
    if (targets.empty()) return;
    // Clears the marker from each exposed card, whether drawn or not, before the first hit.
    for (unsigned exposed = action.exposedPositions(); exposed != 0; exposed &= exposed - 1) {
        action.oppositeCards[std::countr_zero(exposed)]->clear(Marker::Evaded);
    }
    beginCast(action, 2);
    showCast(action, EffectCode::GroupCast, targets, "Ice-2.wav", ParticleType::Lightning1);
    for (Card* target : targets) {
        Effect& burst = showBurst(action.battle, *target, AreaBurst::MeteorShower);
        // Rolled before the hit, so unlike in castStorm the paralysis doesn't depend on damage. An
        // immune card skips the roll altogether.
        if (!isImmune(*target) && action.idProbability() < kBossParalysisPercent) {
            burst.icon = StatusIcon::Paralysis;
            target->add(StatusList::Control, kParalysed);
        }
        action.checkHitReactions(action.hit(*target, 0.6f), *target);
    }
}

// Against a world boss only the facing card can be a target. Otherwise a living card opposite is
// required, even if just its neighbours are exposed.
void venomSplash(SkillData& action) {
    Battle& battle = action.battle;
    ShortList<Card*> targets;
    if (battle.worldBoss) {
        if (isExposed(action.facing())) targets.push_back(action.facing());
    } else if (action.livingOpposite()) {
        for (Card* card : neighbourhood(action)) {
            if (isExposed(card)) targets.push_back(card);
        }
    }
    if (targets.empty()) return;

    beginCast(action, 4);
    showCast(action, EffectCode::GroupCast, targets, "Venom-2.wav");
    for (Card* target : targets) {
        // The new poison may not take, and then nothing would ever end the old one's icon.
        if (removePoison(*target)) battle.removeIcon(*target, StatusIcon::Poison);
        // The place the next record will take. An index stays right if the damage calculation
        // below adds effects of its own.
        const std::size_t burst = battle.effects.size();
        showBurst(battle, *target, AreaBurst::VenomSplash);
        const int damage = action.getCardReallyHurt(action.caster, 0.5f, *target);
        if (action.idProbability() < kSplashPoisonPercent) {
            // Integer division: a blow of 100 leaves a poison of 33, and one of 2 leaves a poison
            // of 0.
            const int third = damage / 3;
            battle.record(burst).icon = StatusIcon::Poison;
            target->add(StatusList::LifeDebuff, {Status::VenomSplash, static_cast<float>(third), false, 3});
        }
        battle.changeLife(*target, -damage);
        action.checkHitReactions(damage, *target);
        action.CheckViolent(action.facing());
    }
}

void pyroblast(SkillData& action) { castBlast(action, EffectCode::Pyroblast); }

void ringOfFrost(SkillData& action) { castBlast(action, EffectCode::RingOfFrost); }

}  // namespace game::skills
