/*
 * Photographs one visit to the world boss, from its screen through an inspiration and the rules to
 * the battle.
 */
#include "tests/adventure/boss/BossTest.h"

namespace game {
namespace {

using WorldBossGallery = BossTest;

TEST_F(WorldBossGallery, Screen) {
    // With a cooldown still running, the fight button asks before it starts the battle.
    rest(95);
    startAtBoss();
    player.shot("boss");
    player.tap(gemButton());
    player.wait(0.3);
    player.shot("boss-inspired");
    player.wait(1);
    tapRow("menu-17");
    player.shot("boss-rules");
    player.tapText("L_define");
    tapFight();
    player.shot("boss-cooldown");
    player.tapText("L_define");
    player.until<GameLayer>();
    player.wait(4);
    player.shot("boss-fight");
}

}  // namespace
}  // namespace game
