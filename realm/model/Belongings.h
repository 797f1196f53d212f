// The things that a player holds.
#pragma once

#include <array>

#include "realm/core/Id.h"
#include "realm/model/Catalogue.h"

namespace realm {

/// A life and an attack value, or what is added to them.
struct Strength {
    int life = 0;
    int attack = 0;

    /// What it counts for in a fight, where a point of attack is worth about two of life.
    int power() const { return life + 2 * attack; }
};

struct Card {
    static constexpr int kTrainingSteps = 4;

    Id id = 0;
    const CardKind* kind = nullptr;
    int level = 0;
    /// Gathered towards the next level.
    int experience = 0;
    /// Without training and equipment.
    int life = 0;
    int attack = 0;
    /// 0 or 1; -1 for an experience card.
    int born = 0;
    /// "EFexp" on the wire.
    int fedExperience = 0;
    std::array<int, kTrainingSteps> lifeTraining{};
    std::array<int, kTrainingSteps> attackTraining{};
    /// Counted from 1; 0 outside the deck.
    int deckSlot = 0;
    /// Offered to friends ("bor").
    bool lent = false;
    /// A borrowed card stands in its place ("re").
    bool replaced = false;

    bool inDeck() const { return deckSlot != 0; }
    /// With training, without equipment.
    Strength trained() const;
    bool operator==(const Card&) const = default;
};

/// A card that nobody holds, grown to `level` at the mean rate: for opponents, and as a model for `Player::addCard`.
Card makeCard(const Catalogue& catalogue, int kind, int level = 0, bool reborn = false);
/// What the card counts against a deck's cost limit.
int deckCost(const Catalogue& catalogue, const Card& card);

struct Equipment {
    static constexpr int kMaxLevel = 10;

    Id id = 0;
    const EquipmentKind* kind = nullptr;
    int level = 0;
    bool worn = false;

    /// Upgrades raise whichever of the two the kind gives.
    int life() const { return kind->life == 0 ? 0 : kind->life + level * kind->gainPerLevel; }
    int attack() const { return kind->attack == 0 ? 0 : kind->attack + level * kind->gainPerLevel; }
    int upgradeGold() const { return kind->upgradeGold + level * kind->upgradeGoldPerLevel; }
    int saleGold() const { return kind->saleGold + level * kind->saleGoldPerLevel; }
    bool operator==(const Equipment&) const = default;
};

struct Drawing {
    Id id = 0;
    const DrawingKind* kind = nullptr;

    bool operator==(const Drawing&) const = default;
};

/// All that a player has of one material, or of one training item (kinds 1 to 8).
struct Stack {
    Id id = 0;
    int kind = 0;
    int count = 0;

    bool operator==(const Stack&) const = default;
};

}  // namespace realm
