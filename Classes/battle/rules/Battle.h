// The state of one battle, and the few changes from which every rule is made.
#pragma once

#include <algorithm>
#include <limits>
#include <typeinfo>
#include <vector>

#include "Classes/battle/rules/Effect.h"
#include "Classes/battle/rules/Side.h"
#include "engine/core/Random.h"

namespace game {

/// Truncates toward zero and saturates: some attacks grow without limit.
constexpr int whole(double value) {
    constexpr double kLimit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

constexpr int sum(int value, int change) { return whole(static_cast<double>(value) + change); }

/// A product formed in single precision. Which precision a rule uses decides its last digit.
constexpr double timesFloat(int value, float factor) { return static_cast<float>(value) * factor; }

struct BattleOptions {
    bool normalOrder = true;  ///< The player moves first.
    bool worldBoss = false;
};

class Battle {
public:
    Battle(BattleOptions options, Random& random)
        : normalOrder(options.normalOrder && !options.worldBoss),
          worldBoss(options.worldBoss),
          actingSide(normalOrder ? SideId::Player : SideId::Opponent),
          random_(random),
          plainRandom_(typeid(random) == typeid(Random)) {}

    Side& side(SideId id) { return id == SideId::Player ? player : opponent; }
    const Side& side(SideId id) const { return id == SideId::Player ? player : opponent; }

    Side player;
    Side opponent;
    const bool normalOrder;
    const bool worldBoss;
    SideId actingSide;
    int round = 1;
    bool manual = true;
    bool quick = false;
    bool quickRequested = false;
    bool outOfRounds = false;  ///< Undecided for too long, which counts against the player.
    bool over = false;
    bool lifeChanged = false;  ///< Of any card or hero, in this round.
    /// How often a card's life has reached 0, or a dead card has landed, since the fields were last searched for the
    /// dead: never fewer than the dead left to bury, so the search stops once it has buried as many.
    int unburied = 0;
    /// The same since the dead last left the fields. Set at the start, as is the next, for cards dealt dead.
    bool deadOnFields = true;
    /// A card's life has reached 0 since the end test last searched the decks. Only a death can leave a side without a
    /// living card.
    bool decksUntested = true;
    std::vector<Effect> effects;  ///< Of the running action.
    /// Off when nobody is going to play the records: without a display, and in a quick battle.
    bool keepsEffects = true;

    /// From 0 to `count` - 1.
    int draw(int count) { return plainRandom_ ? random_.Random::between(0, count - 1) : random_.between(0, count - 1); }
    /// One of 0.01, 0.02 ... 1.00.
    float normalProbability() { return static_cast<float>(draw(100) + 1) / 100; }

    // Each returns its record, which can be filled in until the next one is added. A record that is not kept is
    // a scratch one, filled in all the same, so that the rules need not ask; only the numbers below leave it
    // unfilled, as nothing reads them back. Nothing adds to its group, so that it needs no clearing.
    Effect& show(EffectCode code, Card* target, ParticleType particle = ParticleType::None) {
        if (keepsEffects) return keep(code, target, particle);
        return dropped_;
    }
    Effect& showMove(EffectCode code, Card& actor, Card* target = nullptr, ParticleType particle = ParticleType::None) {
        Effect& effect = show(code, target, particle);
        effect.actor = &actor;
        return effect;
    }
    /// The hit effect of an attack kind from 1 to 4; other kinds have none.
    void showHit(int attackKind, Card& target, ParticleType particle = ParticleType::None);
    Effect& showNumber(EffectCode code, Card& card, int from, int change);
    void playSound(const char* file);
    void removeIcon(Card& card, StatusIcon icon);

    // These show a number and store the value, never below 0. Some rules round the shown change their own way.
    Effect& changeLife(Card& card, int change) { return setLife(card, sum(card.hp, change), change); }
    Effect& setLife(Card& card, int life, int shownChange);
    void changeAttack(Card& card, int change) { setAttack(card, sum(card.atk, change), change); }
    void setAttack(Card& card, int attack, int shownChange);
    void changeHeroLife(SideId id, int change);
    /// The record added at that index of `effects`; one that was not kept if there is none.
    Effect& record(std::size_t index) { return index < effects.size() ? effects[index] : dropped_; }

    // These show nothing.
    void storeLife(Card& card, int life);
    /// Also writes the life into the profile or the opponent record.
    void storeHeroLife(SideId id, int life);

private:
    Effect& keep(EffectCode code, Card* target, ParticleType particle);

    Random& random_;
    /// Not a test's scripted source: then its draws are made inline.
    const bool plainRandom_;
    Effect dropped_;
};

}  // namespace game
