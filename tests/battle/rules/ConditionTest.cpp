/*
 * Checks the conditions numbered 1 to 24, each with a value that meets it and one that doesn't. A
 * row of the table names an `Arrange` function, which brings a fresh battle or the hero's
 * equipment to that value; `isMet` then sets the condition's number in `enemy().condition` and
 * asks `ModeConditionData::isPointsOver`.
 */
#include "Classes/battle/rules/ModeConditionData.h"
#include "tests/battle/rules/RulesTest.h"

namespace game {
namespace {

/// Puts a battle at some point of the scale that a condition measures.
using Arrange = std::function<void(Battle&, int)>;

/// So many of the player's cards are changed.
Arrange cards(void (*change)(Card&)) {
    // The first `count` cards of the deck are changed, so `count` must not exceed the eight that
    // `isMet` deals.
    return [change](Battle& battle, int count) {
        for (int i = 0; i < count; ++i) change(*battle.player.deck[i]);
    };
}

void playerLife(Battle& battle, int life) { battle.player.life = life; }
void opponentLife(Battle& battle, int life) { battle.opponent.life = life; }
void rounds(Battle& battle, int round) { battle.round = round; }

void deadOpponents(Battle& battle, int count) {
    for (int i = 0; i < count; ++i) dealt(battle.opponent, makeCard(0, 1));
}

/// Wears a piece of that level, if it is positive, and holds one of every level.
void wearing(Battle&, int level) {
    // The hero is shared between the cases, so earlier pieces must go first. Level 0 matches none
    // of the three, which leaves nothing worn.
    hero().equipment.clear();
    for (const int each : {10, 20, 30}) {
        Equipment* piece = hero().equipment.emplace_back(make<Equipment>(""));
        piece->need_level = each;
        piece->worn = each == level;
    }
}

using ConditionTest = RulesTest;

TEST_F(ConditionTest, EachHoldsUpToItsThreshold) {
    const Arrange losses = cards([](Card& card) { card.hp = 0; });
    // The two values lie on either side of a limit: condition 2 takes 900 of 1000 life but not
    // 899, condition 3 takes 4 losses but not 5. Condition 24 has two rows, as five cards of level
    // 10 or five with `born` at 1 meet it.
    const struct {
        int id;
        Arrange arrange;
        int met;
        int missed;
    } cases[] = {
        {1, deadOpponents, 2, 0},
        {2, playerLife, 900, 899},
        {3, losses, 4, 5},
        {4, wearing, 10, 20},
        {5, cards([](Card& card) { card.race = Race::Demon; }), 3, 2},
        {6, cards([](Card& card) { card.star = 2; }), 4, 3},
        {7, rounds, 6, 7},
        {8, opponentLife, 0, 1},
        {9, cards([](Card& card) { card.level = 5; }), 4, 3},
        {10, wearing, 0, 30},
        {11, playerLife, 850, 849},
        {12, losses, 3, 4},
        {13, wearing, 20, 30},
        {14, cards([](Card& card) { card.race = Race::Terran; }), 4, 3},
        {15, cards([](Card& card) { card.star = 3; }), 5, 4},
        {16, rounds, 10, 11},
        {17, cards([](Card& card) { card.level = 10; }), 1, 0},
        {18, playerLife, 800, 799},
        {19, losses, 5, 6},
        {20, wearing, 30, 0},
        {21, cards([](Card& card) { card.race = Race::Protoss; }), 5, 4},
        {22, cards([](Card& card) { card.star = 4; }), 3, 2},
        {23, rounds, 11, 12},
        {24, cards([](Card& card) { card.level = 10; }), 5, 4},
        {24, cards([](Card& card) { card.born = 1; }), 5, 4},
    };
    const auto isMet = [](int id, const Arrange& arrange, int value) {
        ScriptedRandom random;
        Battle battle({}, random);
        battle.player.maxLife = 1000;
        for (int i = 0; i < 8; ++i) {
            Card* card = dealt(battle.player, makeCard(1, 1));
            card->level = 4;
            card->star = 5;
        }
        // Comes after the defaults above, since it overwrites them on some of the cards.
        arrange(battle, value);
        enemy().condition = id;
        return ModeConditionData::isPointsOver(battle);
    };
    for (const auto& row : cases) {
        EXPECT_TRUE(isMet(row.id, row.arrange, row.met)) << row.id;
        EXPECT_FALSE(isMet(row.id, row.arrange, row.missed)) << row.id;
    }
    // Numbers 0 and 25 lie outside the conditions and set no limit, so even round 99 passes.
    EXPECT_TRUE(isMet(0, rounds, 99));
    EXPECT_TRUE(isMet(25, rounds, 99));
}

}  // namespace
}  // namespace game
