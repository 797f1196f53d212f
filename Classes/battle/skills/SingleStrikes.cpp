// Strikes on one card or one hero.
#include "Classes/battle/skills/ActiveSkills.h"

namespace game::skills {
namespace {

// A card with this much life or more is not picked as the weakest in bullying.
constexpr int kBullyingLifeLimit = 8000;
constexpr int kVenomPercent = 46;

// What sets one bolt apart from another; castBolt holds all that they share. A bolt without a
// particle for its cast leaves the last field out.
struct Bolt {
    float share;
    const char* sound;
    EffectCode effect;
    ParticleType castParticle = ParticleType::None;
};

constexpr Bolt kFireball{0.6f, "Fireball-1.wav", EffectCode::Fireball};
constexpr Bolt kIceBolt{0.5f, "Ice-1.wav", EffectCode::IceBolt, ParticleType::IceBolt};
constexpr Bolt kLightning{0.55f, "Thunderbolt-1.wav", EffectCode::Lightning};

void castBolt(SkillData& action, const Bolt& bolt) {
    Card* target = action.facing();
    if (!isExposed(target)) return;
    action.attackType = AttkType::Magic;
    // The sound and the pictures can be left out as a block, since the resistance, the hit and the
    // checks below do not depend on them.
    if (action.battle.keepsEffects) {
        action.battle.playSound(bolt.sound);
        action.battle.showMove(EffectCode::MagicCast, action.caster, target, bolt.castParticle);
        action.battle.show(bolt.effect, target).actor = &action.caster;
    }
    if (action.resists(*target)) return;
    action.checkHitReactions(action.hit(*target, bolt.share), *target);
    action.CheckViolent(target);
}

// attackKind chooses the hit effect alone; the damage comes from share.
void strike(SkillData& action, Card& target, float share, int attackKind) {
    action.battle.showMove(EffectCode::MagicCast, action.caster, &target);
    action.battle.showHit(attackKind, target);
    action.hit(target, share, true);
    action.checkRemainLifeSkill(target);
}

}  // namespace

void ambush(SkillData& action) {
    Card* target = action.facing();
    if (!isExposed(target)) return;
    strike(action, *target, 1, action.caster.type);
    // The caster's full share is dealt in any battle, but against the world boss the frenzy check
    // is left out.
    if (!action.battle.worldBoss) action.CheckViolent(target);
}

void bullying(SkillData& action) {
    log("{}-----", action.oppositeCards.size());
    // Falls back on the first card if no exposed one is below the limit: with lives of 9500 and
    // 8500 the first is struck. The comparison is strict, so of two equally weak cards the one
    // further left is taken.
    Card* target = cardAt(action.oppositeCards, 0);
    int lowest = kBullyingLifeLimit;
    for (Card* card : action.oppositeCards) {
        if (!isExposed(card) || card->hp >= lowest) continue;
        target = card;
        lowest = card->hp;
    }
    if (!isExposed(target)) return;
    // The hit effect goes by the victim's kind of attack, with the first two swapped.
    const int attackKind = target->type == 1 ? 2 : target->type == 2 ? 1 : target->type;
    strike(action, *target, 0.5f, attackKind);
    action.CheckViolent(target);
}

void fireball(SkillData& action) { castBolt(action, kFireball); }

void iceBolt(SkillData& action) { castBolt(action, kIceBolt); }

void lightning(SkillData& action) {
    log("雷电术");
    castBolt(action, kLightning);
}

void venom(SkillData& action) {
    Battle& battle = action.battle;
    Card* target = action.livingOpposite();
    if (!isExposed(target) || action.idProbability() >= kVenomPercent) return;
    action.attackType = AttkType::Magic;
    battle.showMove(EffectCode::MagicCast, action.caster, target);
    // The index that the Venom effect is about to get, taken before show adds it. Its icon is set
    // further down, once the damage is known not to be 0, and an index stays right even if the
    // list has grown by then.
    const std::size_t splash = battle.effects.size();
    battle.show(EffectCode::Venom, target);
    const int damage = action.getCardReallyHurt(action.caster, 0.8f, *target);
    if (damage == 0) return;

    // Half now, half after the victim's next turn.
    const int half = damage / 2;
    // Integer division drops an odd point: 301 gives 150 now and 150 in the status. The old poison
    // is removed before the new one is added, so the two do not stack.
    battle.record(splash).icon = StatusIcon::Poison;
    removePoison(*target);
    target->add(StatusList::LifeDebuff, {Status::Venom, static_cast<float>(half), false, 2});
    battle.changeLife(*target, -half);
    action.checkexplode(*target);
    action.checkRemainLifeSkill(*target);
    action.CheckViolent(target);
}

void damnation(SkillData& action) {
    Battle& battle = action.battle;
    // The world boss can be cursed with no card opposite; in other battles a living card must
    // stand there, though the hero is the one who loses life.
    if (!battle.worldBoss && !action.livingOpposite()) return;
    action.cooldown = 1;
    const SideId victim = otherSide(battle.actingSide);
    battle.showMove(EffectCode::MagicCast, action.caster).portrait = victim;
    Effect& curse = battle.show(EffectCode::Damnation, nullptr);
    curse.portrait = victim;
    curse.scale = 2;
    battle.changeHeroLife(victim, -whole(action.caster.atk * 0.3));
}

}  // namespace game::skills
