// What the tests of the tower and the world boss share: a deck of a chosen strength, and a fight played to its end.
#pragma once

#include "Classes/battle/result/GameOver.h"
#include "Classes/battle/rules/Battle.h"
#include "Classes/battle/scene/GameLayer.h"
#include "Classes/foundation/model/Enemy.h"
#include "realm/Api.h"
#include "tests/hub/HubTest.h"

namespace game {

class FightTest : public HubTest {
protected:
    void strengthenDeck(int life, int attack) {
        arrange([=](realm::Player& me) {
            for (realm::Card& card : me.cards) card.life = life, card.attack = attack;
        });
    }
    void setBalance(realm::Currency currency, int amount) {
        arrange([=](realm::Player& me) { me.setBalance(currency, amount); });
    }

    /// Plays automatically, up to the result screen.
    void fightItOut() {
        constexpr double kLongFight = 900;
        player.until<GameLayer>();
        player.until([] { return GameLayer::showLayer()->awaitsPlayer(); }, "the player's turn");
        player.wait(1.6);
        player.tapText("L_zdzd");
        player.until<GameOver>(kLongFight);
        player.wait(2);
    }

    void expectBalancesAgree() {
        arrange([](realm::Player& me) {
            EXPECT_EQ(hero().gold, me.gold());
            EXPECT_EQ(hero().gems, me.gems());
        });
    }
    bool isBlocked() { return shows("CutomWaitingView") || shows("addResource"); }
};

}  // namespace game
