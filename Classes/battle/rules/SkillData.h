// One action of one card: who acts on whom, the normal attack, and the reactions that every hit sets off.
#pragma once

#include <array>
#include <cstdint>

#include "Classes/battle/rules/Battle.h"
#include "Classes/battle/rules/SkillDataAlone.h"

namespace game {

/// What an action leaves for the round machine to do or to tell.
struct ActionReport {
    bool expels = false;  ///< The card opposite the acting one is to be sent back.
    Card* raised = nullptr;
};

inline bool isProtected(const Card& card) { return card.has(StatusList::Protection); }
inline bool isImmune(const Card& card) { return card.has(Marker::Immunity); }
inline bool isLethal(const Card& card) { return card.has(StatusList::LethalWound); }
/// The abilities that can still save a card whose life has fallen: stealth, the divine shield, rebirth and nirvana.
inline constexpr std::uint64_t kLastChances =
    CardStatus::abilities({Marker::Invisibility, Marker::DivineShield, Marker::Reincarnation, Marker::Nirvana});
/// What a card that a skill has hit may answer with; besides these, only the caster's combat recovery follows a hit.
inline constexpr std::uint64_t kHitAnswers =
    kLastChances | CardStatus::abilities({Marker::Explosion, Marker::SoulResonance});
/// There, alive and unprotected.
inline bool isExposed(const Card* card) { return card && card->isAlive() && !isProtected(*card); }

/// Positions of a row held as bits: how many they are, and where the n-th of them, counted from 0, lies. Looked up, as
/// counting bits takes a call on the plainest x86-64.
struct RowPositions {
    std::array<std::uint8_t, 1 << kRowSize> count;
    std::array<std::array<std::uint8_t, kRowSize>, 1 << kRowSize> nth;
};
inline constexpr RowPositions kRowPositions = [] {
    RowPositions table{};
    for (unsigned positions = 0; positions < table.count.size(); ++positions) {
        for (int position = 0; position < kRowSize; ++position) {
            if ((positions >> position & 1) != 0) table.nth[positions][table.count[positions]++] = position;
        }
    }
    return table;
}();
inline int positionCount(unsigned positions) { return kRowPositions.count[positions]; }
inline int nthPosition(unsigned positions, int n) { return kRowPositions.nth[positions][n]; }

/// A skill is a function of this. It changes the cards and leaves effect records; returning ends it.
class SkillData {
public:
    /// The acting side's card at that position acts.
    SkillData(Battle& state, Card& actor, int index)
        : battle(state),
          rules(state),
          own(state.side(state.actingSide)),
          ownCards(own.field),
          oppositeCards(state.side(otherSide(state.actingSide)).field),
          actingIndex(index),
          caster(actor) {}

    void normalAttack();
    /// Clears what the caster's last action left, before its next.
    void beginAgain() {
        rules.beginAgain();
        attackType = AttkType::Physical;
        cooldown = 0;
        afterWindUp = nullptr;
        windUpTarget = nullptr;
        report = {};
    }

    /// The opposing card at the caster's position plus `offset`, if it is alive.
    Card* livingOpposite(int offset = 0) const;
    /// The card opposite, alive or not; in a world-boss battle everybody faces the first opposing card.
    Card* facing() const { return cardAt(oppositeCards, battle.worldBoss ? 0 : actingIndex); }
    Card* livingFacing() const { return facing() && facing()->isAlive() ? facing() : nullptr; }
    /// The positions of the opposing cards that are alive and unprotected, each a bit.
    unsigned exposedPositions() const;

    /// From 0 to 99.
    int idProbability() { return battle.draw(100); }
    /// Whether the card is immune or evades this time, which is then shown.
    bool resists(Card& card);
    int getCardReallyHurt(const Card& attacker, float factor, Card& target, bool resistible = false) {
        return rules.getCardReallyHurt(attackType, attacker, factor, target, resistible);
    }
    /// The caster hits with a share of its attack. Returns the damage.
    int hit(Card& target, float factor, bool resistible = false);

    // What follows a skill's hit, once the victim's life is lowered.
    void checkexplode(Card& victim);
    void checkSoulResonant(int damage, Card& victim);
    void checkRemainLifeSkill(Card& card);
    /// The caster's frenzy, if that card is dead.
    void CheckViolent(const Card* victim) {
        if (victim && caster.has(Marker::Frenzy)) rules.violent(caster, *victim);
    }
    /// The first three in their usual order.
    void checkHitReactions(int damage, Card& victim);

    Battle& battle;
    SkillDataAlone rules;
    Side& own;
    const BoardRow& ownCards;
    const BoardRow& oppositeCards;
    const int actingIndex;
    Card& caster;

    AttkType attackType = AttkType::Physical;
    int cooldown = 0;
    void (*afterWindUp)(SkillData&) = nullptr;  ///< Runs once the effects so far have been shown.
    Card* windUpTarget = nullptr;
    ActionReport report;

private:
    void normalAttackCard(Card& target);
    /// The same when neither card has a passive ability, so that nothing answers the hit.
    void plainHit(Card& target);
    void normalAttackHero();
    // The stages of a normal hit and its rare ends, each called only when its cards have an ability that can act. They
    // are calls of their own: inlined, they left the hit's common way too few registers to keep its cards in.
    [[gnu::noinline]] int checkBeforeAttackSkill(const Card& target, int damage);
    [[gnu::noinline]] int checkDuringAttackSkill(Card& target, int damage);
    /// Returns whether the target came back to life, and so is spared its new life. `mine` and `theirs` are the
    /// caster's and the target's abilities that this stage asks about.
    [[gnu::noinline]] bool checkAfterAttackSkill(Card& target, int newLife, int damage, std::uint64_t mine,
                                                 std::uint64_t theirs);
    [[gnu::noinline]] void checkAtkCardSkill(Card& target);
    [[gnu::noinline]] void dodgeSkill(Card& target);
    /// The strike that sends the target back; it replaces the attack's other effects.
    [[gnu::noinline]] void addAnionc();
    void strikeBackSkill(Card& target);
    void spikedSkill(int damage, Card& target);
    void coldSkill(Card& target, bool isNew);
    void vampireSkill(int damage);
    void punctureSkill(int damage);

    void combatReplySkill();
    void explodeSkill(Card& victim, Card& exploding);
    void takeExplosion(Card& victim);
    /// Rebirth, or else nirvana, for a card whose life is or will be `life`.
    bool revive(int life, Card& card);
    void aliveAgainSkill(Card& card);
    void reslutBanSkill(Card& card);
    void removeBuff(Card& card);
    void healUpTo(Card& card, int amount, int cap);
};

}  // namespace game
