/*
 * Walks through the menu, the ladder and the arena and takes a picture of each notable screen. It
 * asserts nothing itself; a test fails only when a step cannot be carried out. Counters and canned
 * replies bring about states that ordinary play would reach slowly or by chance, such as a running
 * cooldown, a pending search or a result with chests.
 */
#include "tests/arena/PvpTest.h"

namespace game {
namespace {

class PvpGallery : public PvpTest {};

TEST_F(PvpGallery, Ladder) {
    arrange([](realm::Player& me) {
        // Ten fights fill the log with a mixture: rivals 27, 30, 33 and 36 attack the player and
        // the others are attacked by him, and the attacker wins when the rival's number is odd.
        for (int rival = 27; rival < 37; ++rival) {
            const bool defended = rival % 3 == 0;
            me.world.db.run("INSERT INTO ladder_fights (attacker, defender, won, time) VALUES (?, ?, ?, ?)",
                            {defended ? rival : me.id, defended ? me.id : rival, rival % 2, me.world.now()});
        }
        me.counter("ladder.readyAt") = me.world.now() + 200;
    });
    startAtHome();
    openMenu();
    player.wait(0.3);
    player.shot("pvp-menu");
    player.tapText("P_tianti");
    player.wait(0.4);
    player.shot("ladder");
    player.tapText("P_zdjl");
    player.shot("ladder-log");
    player.tap({500, 300});
    player.tap(player.picture("headpic*.png").nth(0));
    player.wait(0.4);
    player.shot("ladder-player");
    goBack();
    tapRow("PVP-19");
    player.tap(player.picture("pvp-bn01.png").nth(0));
    player.shot("ladder-top");
}

TEST_F(PvpGallery, ArenaScreens) {
    setToday("arena.freeEntries", 1);
    arrange([](realm::Player& me) { me.counter("arena.tiredUntil") = me.world.now() + 900; });
    startAtArena();
    player.shot("arena");
    for (const auto& [key, name] : {std::pair{"P_gzsm", "arena-rules"}, {"P_bqjl", "arena-rewards"}}) {
        player.tapText(key);
        player.shot(name);
        player.tapText("L_define");
    }
    tapRow("PVPrank-08");
    player.tap(player.picture("pvp-bn01.png").nth(0));
    player.shot("arena-ranking");
    goBack();
    // The medicine clears the tiredness set above, so that the row leads to the entry popup.
    player.tap(useButton(2));
    tapRow("PVP-23");
    player.tap(player.picture("Spvp-bn02.png").nth(0));
    player.wait(0.3);
    player.shot("arena-countdown");
    player.tapPicture("main-HUO-closeBN.png");
    player.tap(useButton(0));
    player.wait(0.4);
    player.shot("arena-horn");
    // With the reply held back the search popup stays open for its picture.
    player.holdReplies();
    tapRow("PVP-23");
    player.shot("arena-search");
    player.releaseReplies();
}

TEST_F(PvpGallery, ArenaRuns) {
    startAtArena();
    tapRow("PVP-23");
    player.shot("arena-entry");
    rig(Odds::Win);
    player.tapText("P_mrmf");
    untilArenaResult();
    player.shot("arena-won");
    leaveResult();

    // Queued before the fight whose report it answers. Six wins bring up the chests, and the three
    // awards, each of another type, match the three chests opened below.
    answerFight(R"({"result":4,"winGrade":10,"winTimes":6,"mustGetGold":9000,"shouldGetScore":30,"awardArray":[
        {"awardType":2,"awardId":3,"awardNum":2,"addSelfId":"70"},{"awardType":4,"awardId":2,"addSelfId":"71"},
        {"awardType":5,"awardId":1,"awardNum":3,"addSelfId":"72"}]})");
    fightOn(Odds::Win);
    player.wait(0.4);
    player.shot("arena-chests");
    for (int opened = 0; opened < 3; ++opened) openChest();
    player.shot("arena-chests-open");
    leaveResult();

    answerFight(R"({"result":5,"winTimes":0,"more":[{"list_id":"44"},{"list_id":"21"}]})");
    rig(Odds::Lose);
    tapRow("PVP-23");
    // Stops at the player's first turn for the picture; untilArenaResult() waits for the same turn
    // again, finds it already there and goes on.
    untilOwnTurn();
    player.shot("arena-battle");
    untilArenaResult();
    player.shot("arena-lost");
}

}  // namespace
}  // namespace game
