// The combat rules: what a hit really does, and when each passive ability fires. One object serves one action.
#pragma once

#include "Classes/battle/rules/Battle.h"

namespace game {

/// Plain damage meets neither physical resistance nor the rules of magic.
enum class AttkType { Physical = 0, Magic = 1, Plain = 2 };

/// A rule that answers a bool tells whether it applied.
class SkillDataAlone {
public:
    explicit SkillDataAlone(Battle& battle) : battle_(battle) {}
    void beginAgain() { attackBonuses_.clear(); }

    /// What a target may answer a hit's damage with, besides a protection.
    static constexpr std::uint64_t kDamageAnswers = CardStatus::abilities(
        {Marker::Shield, Marker::PhysicalResistance, Marker::ManaShield, Marker::Immunity, Marker::Afterimage});

    int getCardReallyHurt(AttkType type, const Card& attacker, float factor, Card& target, bool resistible) {
        const int damage = whole(timesFloat(attacker.atk, factor));
        if (target.hasAny(kDamageAnswers) || target.has(StatusList::Protection)) {
            return answeredHurt(type, damage, target, resistible);
        }
        return type == AttkType::Magic ? std::min(damage, target.hp) : damage;
    }
    /// The same for a normal hit, which is physical, with the whole attack, and never resistible.
    int physicalHurt(const Card& attacker, Card& target) {
        // An attack of at most 2^24 is its own single-precision product with 1: it needs no conversion.
        constexpr unsigned kExactInFloat = 1u << 24;
        const int attack = attacker.atk;
        const int damage = static_cast<unsigned>(attack) <= kExactInFloat ? attack : whole(timesFloat(attack, 1));
        if (target.hasAny(kDamageAnswers) || target.has(StatusList::Protection)) {
            return answeredHurt(AttkType::Physical, damage, target, false);
        }
        return damage;
    }

    // Defences
    int physical_Resistance(int damage, Card& card);
    int block(int damage, Card& card);
    /// Devil, god and terran: each softens the hits of one race.
    int raceDefences(int damage, const Card& attacker, Card& target);
    bool dodge(const Card& card);
    /// A new roll each time.
    bool afterimage(const Card& card);
    bool shrugsOff(const Card& card) { return card.has(Marker::Immunity) || afterimage(card); }
    bool guard(const BoardRow& defenders, int damage, const Card& attacker);

    // Gains of attack for the length of the action; each returns the new damage.
    int haemophilus(int damage, Card& attacker);
    int beicihilus(int damage, Card& attacker);
    int revenge(int damage, Card& attacker, int deadCount);
    int fightToWinOrDie(int damage, Card& attacker);
    /// Demon hunter, god slayer and soul eater: each hits one race harder.
    int raceSlayers(int damage, Card& attacker, const Card& target);
    /// Takes those gains back.
    void removeAddAttack(Card& attacker);

    // Last chances; each works once.
    bool rebirth(int life, Card& card);
    bool nirvana(int life, Card& card);
    bool divineShield(int life, Card& card);
    bool stealth(int life, Card& card);

    // Reactions to a normal hit. The target still has its life from before the hit.
    bool puncture(const Card& attacker);
    bool expel(int damage, const Card& attacker, Card& target);
    bool struggling_To_Hit(int damage, int newLife, const Card& attacker, const Card& target);
    bool vampire(const Card& attacker);
    bool blew(int damage, Card& target);
    bool combatReply(int victimLife, const Card& attacker);
    void booldTouch(int damage, int newLife, const Card& attacker, int targetIndex);
    bool backhand(const Card& target) { return target.has(Marker::Backhand); }
    bool spiked(int damage, const Card& target);
    bool ignite(const Card& attacker, Card& target);
    enum class Chill { None, Renewed, New };
    Chill cold(const Card& attacker, Card& target);
    bool paralysis(const Card& attacker, Card& target);
    bool shock(const Card& attacker, Card& target);
    void lethal(const Card& attacker, Card& target);
    void fanaticism(Card& card, int newLife);
    void devilAbosrb(Card& attacker, Card& target);
    bool violent(Card& card, const Card& victim);

    /// Shows why a card that shrugged something off is unharmed.
    void showMiss(Card& card);

private:
    /// The damage when the target has something to answer it with.
    int answeredHurt(AttkType type, int damage, Card& target, bool resistible);
    /// The attacker has the ability, the target does not shrug it off, and the roll is at most `chance`.
    bool afflicts(const Card& attacker, Marker ability, double chance, const Card& target);
    int addAttack(Card& attacker, EffectCode effect, int bonus);

    Battle& battle_;
    ShortList<int> attackBonuses_;  // A target has one race, so at most five gains meet.
};

inline constexpr CardStatusInfo kChilled{Status::Cold, 0.2f, true, 2};
inline constexpr CardStatusInfo kParalysed{Status::Paralysis, 1, true, 1};

}  // namespace game
