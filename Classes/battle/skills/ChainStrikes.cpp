// Magic that runs along a chain of opposing cards.
#include "Classes/battle/skills/ActiveSkills.h"

namespace game::skills {
namespace {

constexpr int kUpsideDown = 2;

// One row for each link of chainLight: the share handed to hit and the scale of the effect. The
// number of rows also caps the chain in drawChain, so a fifth row would lengthen it.
constexpr struct {
    float share;
    float scale;
} kLinks[] = {{0.8f, 1.0f}, {0.6f, 0.9f}, {0.4f, 0.8f}, {0.2f, 0.7f}};

int signOf(int value) { return (value > 0) - (value < 0); }

/// The living copies of the card opposite, as offsets from it: itself, then outward, left before right.
ShortList<int> copiesOutward(const SkillData& action) {
    // The card at the centre is dereferenced untested, so the caller must know that one is there;
    // chainAttack has put it through isExposed.
    const BoardRow& row = action.oppositeCards;
    const int centre = action.actingIndex;
    const std::string& key = row[centre]->list_id;
    // The row is read once, into a bit for each position, rather than once for each offset.
    unsigned copies =
        positionsWhere(row, [&](const Card& card) { return card.isAlive() && card.list_id == key; }) & ~(1u << centre);
    ShortList<int> offsets;
    offsets.push_back(0);
    // Ends once each bit found has been cleared. With the centre at 2 and copies at 0, 3 and 4 the
    // result is 0, 1, -2, 2.
    for (int distance = 1; copies != 0; ++distance) {
        for (const int offset : {-distance, distance}) {
            const int position = centre + offset;
            if (position < 0 || (copies >> position & 1) == 0) continue;
            offsets.push_back(offset);
            copies &= ~(1u << position);
        }
    }
    return offsets;
}

/// Positions, starting opposite the caster. One may come back, but never twice in a row.
ShortList<int> drawChain(SkillData& action) {
    const unsigned candidates = action.exposedPositions();
    const int count = positionCount(candidates);
    ShortList<int> chain;
    chain.push_back(action.actingIndex);
    // A draw that repeats the last position is thrown away and made again, which needs a second
    // candidate to end; with fewer than two the loop does not start. Three candidates can give 1,
    // 3, 1, and six still give four links.
    while (chain.size() < count && chain.size() < std::ssize(kLinks)) {
        const int position = nthPosition(candidates, action.battle.draw(count));
        if (position != chain[chain.size() - 1]) chain.push_back(position);
    }
    return chain;
}

}  // namespace

void chainAttack(SkillData& action) {
    Battle& battle = action.battle;
    const Card* centre = action.livingOpposite();
    if (battle.worldBoss || !isExposed(centre)) return;
    const ShortList<int> offsets = copiesOutward(action);
    if (offsets.size() == 1) return;

    action.cooldown = 1;
    action.attackType = AttkType::Magic;
    if (battle.keepsEffects) {
        Effect& cast = battle.showMove(EffectCode::GroupCast, action.caster);
        for (Card* card : action.oppositeCards) {
            if (card->isAlive() && card->list_id == centre->list_id) cast.group.push_back(card);
        }
    }

    const int centreRotation = battle.actingSide == SideId::Opponent ? kUpsideDown : 0;
    // Resistances are settled before the first hit, and Evaded carries the answer to the second
    // loop. The marker is cleared before the test so that an earlier one does not count.
    for (const int offset : offsets) {
        Card* card = action.livingOpposite(offset);
        battle.show(EffectCode::ChainAttack, card).direction = offset == 0 ? centreRotation : signOf(offset);
        if (!isImmune(*card)) {
            card->clear(Marker::Evaded);
            if (action.resists(*card)) card->set(Marker::Evaded);
        }
        battle.show(EffectCode::Shake, card);
    }
    for (const int offset : offsets) {
        // Looked up afresh, since a hit earlier in this loop and the checks after it may have
        // changed who is alive.
        Card* card = action.livingOpposite(offset);
        if (!isExposed(card) || card->has(Marker::Evaded)) continue;
        const int damage = action.hit(*card, 1.2f);
        action.checkexplode(*card);
        action.checkRemainLifeSkill(*card);
        action.CheckViolent(card);
        action.checkSoulResonant(damage, *card);
    }
}

void chainLight(SkillData& action) {
    Battle& battle = action.battle;
    const Card* first = action.livingOpposite();
    if (!isExposed(first)) return;
    action.cooldown = 3;
    action.attackType = AttkType::Magic;
    battle.showMove(EffectCode::MagicCast, action.caster);

    const ShortList<int> chain = drawChain(action);
    // The first loop finds how far the chain gets, the second deals the damage. Afterwards reached
    // is both the number of links to hit and the index of the card that stopped them: if the third
    // of four shrugs it off, reached is 2, two cards are hit for 0.8 and 0.6, and the third shows
    // a miss.
    int reached = 0;
    for (; reached < chain.size(); ++reached) {
        Card& card = *action.oppositeCards[chain[reached]];
        Effect& link = battle.show(EffectCode::ChainLight, &card);
        link.distance = reached + 1 < chain.size() ? chain[reached + 1] - chain[reached] : 0;
        link.direction = signOf(link.distance);
        link.scale = kLinks[reached].scale;
        if (action.rules.shrugsOff(card)) {
            link.direction = Effect::kChainStopped;
            break;
        }
    }
    for (int link = 0; link < reached; ++link) {
        Card& card = *action.oppositeCards[chain[link]];
        action.checkHitReactions(action.hit(card, kLinks[link].share), card);
        action.CheckViolent(first);
    }
    if (reached < chain.size()) action.rules.showMiss(*action.oppositeCards[chain[reached]]);
}

}  // namespace game::skills
