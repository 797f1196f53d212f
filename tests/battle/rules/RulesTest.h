// Scripted rolls and hand-made cards for the tests of the battle rules.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

#include "Classes/battle/rules/FightingLogic.h"
#include "Classes/battle/rules/RoundMachine.h"
#include "Classes/battle/skills/SkillTable.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/model/Hero.h"

namespace game {

/// Answers with the given draws. A draw of n stands for the roll (n + 1) / 100.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::vector<int> script = {}) : Random(0), draws(script.begin(), script.end()) {}

    int between(int low, int high) override {
        if (draws.empty() && lowestWhenSpent) return low;
        if (draws.empty()) throw std::logic_error("a draw that the script does not expect");
        const int draw = draws.front();
        draws.pop_front();
        if (draw < low || draw > high) throw std::logic_error(format("{} is outside {} to {}", draw, low, high));
        return draw;
    }

    std::deque<int> draws;
    bool lowestWhenSpent = false;
};

inline Ptr<Card> makeCard(int life, int attack, int cost = 1, const std::vector<SkillId>& skills = {}) {
    Ptr<Card> card = make<Card>();
    card->setStats(life, attack);
    card->cost = cost;
    card->type = 1;
    for (std::size_t slot = 0; slot < skills.size(); ++slot) card->skills.at(slot).id = static_cast<int>(skills[slot]);
    return card;
}

/// Adds a card to the side's deck, which holds a reference to it as it does to the opponent record's cards.
inline Card* dealt(Side& side, Ptr<Card> card) {
    side.held.push_back(card);
    return side.deck.emplace_back(card);
}

class RulesTest : public testing::Test {
protected:
    void TearDown() override { releaseSingletons(); }
};

}  // namespace game
