// The way to the world boss, and means to disturb it.
#pragma once

#include "Classes/adventure/boss/WorldBoss.h"
#include "realm/adventure/Boss.h"
#include "tests/adventure/FightTest.h"

namespace game {

// Leads to the boss screen and its buttons. woundBoss() and rest() change the realm alone, so a
// screen that is already open may still show the old state.
class BossTest : public FightTest {
protected:
    void openBoss() {
        player.tapPicture("main-bossBN.png");
        player.until<WorldBoss>();
        player.wait(0.5);
    }
    void startAtBoss() {
        startAtHome();
        openBoss();
    }
    void backToBoss() {
        goBack();
        player.until<WorldBoss>();
        player.wait(0.5);
    }

    void tapFight() { tapRow("PVP-21"); }
    void tapCooldown() { tapRow("reset-18"); }
    support::Query gemButton() { return player.picture("store-gem.png").in(player.ofClass("BossBoard")); }
    support::Query goldButton() { return player.picture("store-coins.png").in(player.ofClass("BossBoard")); }

    /// By the best of the computer-run players.
    void woundBoss(int lifeLeft) {
        // Strikes the difference in the name of player 1: from 1000 life down to 100, the damage
        // is 900.
        realm.transact([=](realm::World& world) {
            realm::Boss boss(world);
            boss.strike(1, boss.life() - lifeLeft);
        });
    }
    void rest(int seconds) {
        // Counted from the realm's clock at the call: 100 gives a countdown from about 01:40.
        arrange([=](realm::Player& me) { me.counter("boss.restedAt") = me.world.now() + seconds; });
    }
};

}  // namespace game
