// One half of a battle: a hero with a budget, and the places where the cards can be.
#pragma once

#include <vector>

#include "Classes/battle/rules/ShortList.h"
#include "Classes/foundation/model/Card.h"

namespace game {

enum class SideId { Player = 0, Opponent = 1 };

constexpr SideId otherSide(SideId side) { return side == SideId::Player ? SideId::Opponent : SideId::Player; }

/// Cards of a side's deck.
using BattleRow = std::vector<Card*>;
/// A hand or a field, held in place: neither ever holds more than `kRowSize` cards.
using BoardRow = ShortList<Card*>;

/// Null for a position outside the row.
inline Card* cardAt(const BoardRow& row, int index) { return index >= 0 && index < row.size() ? row[index] : nullptr; }
/// The positions of the row's cards that pass the test, each a bit. Every card is tested, without a branch for each:
/// which cards pass is seldom a guess.
template <class Test>
unsigned positionsWhere(const BoardRow& row, Test test) {
    unsigned positions = 0;
    for (int position = 0; position < row.size(); ++position) {
        positions |= static_cast<unsigned>(test(*row[position])) << position;
    }
    return positions;
}

struct Side {
    BattleRow deck;  ///< Every card of the side, in drawing order, for the whole battle.
    int drawn = 0;   ///< How many of them have been drawn.
    BoardRow hand;
    BoardRow field;  ///< Dead cards keep their place until the turn ends.
    BattleRow graveyard;

    int level = 0;
    int life = 0;
    int maxLife = 0;
    int budget = 0;

    /// What the deck refers to: the battle copies of the player's cards, made side by side, or references to the
    /// opponent record's own cards, which fight as they are.
    std::vector<Card> copies;
    CardList held;

    bool handIsFull() const { return hand.size() >= kRowSize; }
    bool fieldIsFull() const { return field.size() >= kRowSize; }
    bool canAfford(const Card& card) const { return card.getCost(true) <= budget; }
};

}  // namespace game
