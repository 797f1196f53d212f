/*
 * Plays through the tower's screen: choosing and fighting floors, resets, sweeps, and the server's
 * refusals. Two copies of the player are involved: arrange and climbTo change the server's, while
 * hero() is the game's own. Progress is therefore arranged before the tower opens, or the screen
 * is entered again afterwards. Tests that win or spend something compare the two copies at the
 * end.
 */
#include "tests/adventure/tower/TowerTest.h"

namespace game {
namespace {

using realm::Currency;

class Tower : public TowerTest {
protected:
    // Compares the game's potions with the server's, kind by kind from 1 to 8. A kind that the
    // hero does not hold has no entry and counts as 0.
    void expectPotionsAgree() {
        arrange([](realm::Player& me) {
            for (int kind = 1; kind <= 8; ++kind) {
                const TowerDatea* held = hero().findTrainingItem(kind);
                EXPECT_EQ(held ? held->count : 0, me.trainingItemCount(kind)) << "kind " << kind;
            }
        });
    }
};

TEST_F(Tower, TheTutorialWinsTheFirstFloorAndLeadsOnToTheCards) {
    arrange([](realm::Player& me) {
        me.setLevel(10);
        me.guided = false;
    });
    startAtHome();
    tutorial::mark(tutorial::kTowerFought, false);
    // The player has passed the chapter map by, and the deck lesson of his level with it.
    tutorial::mark(tutorial::kDeckAtLevel10, false);
    openTower();
    EXPECT_EQ(highlighted(), nameOf(1));
    EXPECT_TRUE(player.seesText("L_GroomTips19"));
    EXPECT_FALSE(player.text("M_gcsm").enabled());
    EXPECT_FALSE(player.sees(row("back-14")));
    player.untilText("addHelpNum41");
    player.wait(3);
    player.tap({560, 320});
    tapFight();
    // The whole body is compared, so an added or reordered field fails here.
    EXPECT_EQ(realm.lastBody("TowerCard.php"), "floor=1&DeviceID=test");
    fightItOut();
    EXPECT_EQ(enemy().picture, "dare_pic.png");
    backToTower();

    EXPECT_EQ(highlighted(), nameOf(2));
    EXPECT_TRUE(tutorial::done(tutorial::kTower));
    // Unmarked above, the deck lesson counts as done once the tower's has been passed.
    EXPECT_TRUE(tutorial::done(tutorial::kDeckAtLevel10));
    EXPECT_TRUE(player.sees(row("cards-03")));
    EXPECT_EQ(hero().level, 10);
    EXPECT_EQ(hero().trainingItems.size(), 1u);
    expectPotionsAgree();
    expectBalancesAgree();

    // The card menu leads on to training alone.
    player.tap(row("cards-03"));
    EXPECT_EQ(player.count(player.picture("sec2-BN-off.png")), 4) << player.screen();
    player.tapText("L_kppy");
    EXPECT_TRUE(player.sees(player.ofClass("CardsCultureNewLayer"))) << player.screen();
}

TEST_F(Tower, AWinWithoutTheConditionOpensNoNewFloor) {
    climbTo(3);  // The next asks for four cards of two stars, and the deck has two cards.
    // With cards this strong the fight itself is won, so the missed condition is the one thing
    // left to fail.
    strengthenDeck(50000, 9000);
    startAtTower();
    const int gold = hero().gold;
    tapFight();
    fightItOut();
    // The server is told win=0 although the enemy fell, and the reward stays away with it.
    EXPECT_TRUE(realm.lastBody("towerAward.php").ends_with("&win=0"));
    EXPECT_TRUE(player.seesText("L_GroomTips6")) << player.screen();
    backToTower();
    EXPECT_EQ(highlighted(), nameOf(4));
    EXPECT_EQ(hero().gold, gold);
    expectBalancesAgree();
}

TEST_F(Tower, AfterAResetAnOldFloorFallsWithoutItsConditionButGivesNoPotion) {
    climbTo(4);
    strengthenDeck(50000, 9000);
    startAtTower();
    tapReset();
    confirm("Meg_cz");
    // After the reset, floor 4 can be fought at once, without floors 1 to 3 before it.
    player.tapLabel(nameOf(4));
    tapFight();
    fightItOut();
    EXPECT_TRUE(player.seesText("Msg_ctjd")) << player.screen();
    backToTower();
    // The list holds what was finished since the reset, hence floor 4 alone.
    EXPECT_EQ(hero().towerFloors.dump(), R"(["4"])");
    EXPECT_TRUE(hero().trainingItems.empty());
    expectBalancesAgree();
}

TEST_F(Tower, OnlyShownFloorsAreChosenAndOnlyOpenOnesFought) {
    climbTo(2);
    startAtTower();
    EXPECT_TRUE(player.seesLabel(text("Msg_ct_1") + "2"));
    // Floor 5 is not among the shown floors, so the tap changes nothing and the highlight stays on
    // floor 3, the next to fight.
    player.tapLabel(nameOf(5));
    EXPECT_EQ(highlighted(), nameOf(3));

    player.tapLabel(nameOf(1));
    // A finished floor can be chosen to see its reward, but it gets no highlight.
    EXPECT_EQ(highlighted(), "");
    EXPECT_TRUE(player.seesText("L_GroomTips19") && player.seesLabel("500") && player.seesText("P_groom1"));
    tapFight();
    acknowledge("Meg_tzcz");
    // The game turns the fight down by itself, without asking the server.
    EXPECT_EQ(realm.requestCount("TowerCard.php"), 0);

    player.tapText("M_gcsm");
    player.tapLabel(nameOf(3));
    EXPECT_EQ(highlighted(), "") << "the rules cover the floors";
    acknowledge("M_Tips6");
    player.tapLabel(nameOf(3));
    EXPECT_EQ(highlighted(), nameOf(3));
}

TEST_F(Tower, AConqueredTowerOpensAtItsTop) {
    climbTo(48);
    startAtTower();
    EXPECT_TRUE(player.seesLabel(nameOf(48)) && player.seesText("L_GroomTips24"));
    EXPECT_FALSE(player.seesLabel(nameOf(49)));
    // Floor 48 is the last, so there is neither a floor above it to show nor one left to fight.
    EXPECT_FALSE(player.find<ChallengeLayer>()->canChallenge());
}

TEST_F(Tower, AnEmptyOrOddFloorListIsHarmless) {
    startAtHome();
    for (const char* floors : {"[]", R"([{"condition":"25","groom":"9"}])"}) {
        realm.answerNext("getTowerInfo.php",
                         format(R"({{"result":"2","maxfloor":"7","finish":["0","1","9"],"info":{}}})", floors));
        openTower();
        player.tapLabel(nameOf(2));
        tapFight();
        acknowledge("Meg_tzcz");
        // Leaves for home, so that the next list is loaded by a fresh visit to the tower.
        enterFrom(backScene::kHome);
    }
}

TEST_F(Tower, ARefusedOpponentGivesTheScreenBackAndALostOneIsAskedForAgain) {
    startAtTower();
    realm.answerNext("TowerCard.php", R"({"result":"5"})");
    tapFight();
    // The refusal must lift the block on input; otherwise the message could not be acknowledged.
    EXPECT_FALSE(isBlocked());
    acknowledge("s_Tips3");

    // This time no answer arrives at all, and the player has to ask again from the box that
    // appears.
    realm.dropNext("TowerCard.php");
    tapFight();
    player.wait(3);
    EXPECT_TRUE(player.sees<ChallengeLayer>()) << "the preloader alone starts nothing";
    player.tap(player.picture("Login-BN01.png").in(player.ofClass("AlterBoxCallBack")));
    player.until<GameLayer>();
    // The enemy's condition comes from the answer to the repeated request.
    EXPECT_EQ(enemy().condition, 19);
}

TEST_F(Tower, ResetsAreFreeThenPaidThenUsedUp) {
    climbTo(2);
    setBalance(Currency::Gems, 20);
    startAtTower();
    tapReset();
    EXPECT_TRUE(player.seesText("Meg_chongzhi1"));
    confirm("Meg_cz");
    EXPECT_EQ(highlighted(), nameOf(1));
    EXPECT_FALSE(player.seesText("Msg_ywc"));
    EXPECT_TRUE(player.seesLabel(text("Meg_ct") + "0"));
    EXPECT_EQ(hero().gems, 20);
    tapReset();
    EXPECT_TRUE(player.seesText("Tower_tips_1"));
    confirm("L_moeny");

    // A reset needs a finished floor. climbTo records one on the server, and entering again brings
    // it to the screen.
    const auto finishAFloor = [this] {
        climbTo(1);
        enterFrom(backScene::kTowerBattle);
    };
    finishAFloor();
    // Only the game's own balance is lowered, while the server still has 20. The message at 19
    // therefore comes from the game's check.
    hero().gems = 19;
    tapReset();
    EXPECT_TRUE(player.seesText("Meg_czxh1"));
    confirm("L_qx");
    // Back in step with the server before the paid reset, which costs exactly these 20 gems.
    hero().gems = 20;
    tapReset();
    confirm("Meg_cz");
    EXPECT_EQ(hero().gems, 0);
    expectBalancesAgree();

    finishAFloor();
    const int vipLevel = hero().vipLevel;
    // Set in the game alone, to see the text for the top level; the old level returns before the
    // next tap.
    hero().vipLevel = 10;
    tapReset();
    EXPECT_TRUE(player.seesText("Meg_czsx"));
    EXPECT_FALSE(player.seesText("Meg_zcz") || player.seesText("Meg_hdjh")) << "no recharge hint at the top VIP level";
    confirm("L_qx");
    hero().vipLevel = vipLevel;
    tapReset();
    EXPECT_TRUE(player.seesText("Meg_czsx") && player.seesText("Meg_zcz") && player.seesText("Meg_hdjh"));
    confirm("L_moeny");
    EXPECT_TRUE(shows("ShopLayer"));
    // One free and one paid reset reached the server. The cancelled and exhausted ones did not.
    EXPECT_EQ(realm.requestCount("resteTower.php"), 2);
}

TEST_F(Tower, RussianCountsTwoResetsInItsOwnWay) {
    player.host.country = "RU";
    climbTo(1);
    startAtTower();
    tapReset();
    // Russian nouns change with the number: 2 takes "раза", where 5 would take "раз".
    EXPECT_TRUE(player.sees(player.labelContaining("2 раза."))) << player.screen();
}

TEST_F(Tower, RefusalsOfTheResetAndTheSweepOnlyInform) {
    climbTo(3, 3);
    startAtTower();
    // With floor 3 alone finished there is something to reset and, in floors 1 and 2, something to
    // sweep, so both requests are really sent.
    hero().towerFloors = Json::array({"3"});
    const struct {
        bool sweep;
        int code;
        const char* message;
    } refusals[] = {{false, 1, "s_Tips4"},  {false, 4, "s_Tips1"},   {false, 5, "Meg_bsbz"},
                    {false, 6, "Meg_czsx"}, {false, 3, "s_Tips3"},   {true, 1, "s_Tips4"},
                    {true, 4, "s_Tips1"},   {true, 5, "Msg_M_Tips"}, {true, 6, "s_Tips3"}};
    // The same code can mean different things: 5 and 6 have one message for a reset and another
    // for a sweep.
    for (const auto& [sweep, code, message] : refusals) {
        realm.answerNext(sweep ? "Tower_Raids.php" : "resteTower.php", format(R"({{"result":"{}"}})", code));
        sweep ? tapSweep() : tapReset();
        confirm(sweep ? "L_define" : "Meg_cz");
        acknowledge(message);
        // A refusal leaves the progress on screen as it was, with floor 4 next.
        EXPECT_EQ(highlighted(), nameOf(4)) << code;
    }
}

TEST_F(Tower, ASweepClearsTheFloorsBelowTheHighest) {
    climbTo(9, 3);
    startAtTower();
    tapSweep();
    // Nothing is left to sweep while the floors are still finished, so the reset has to come
    // first.
    acknowledge("Meg_tzcz");
    tapReset();
    confirm("Meg_cz");

    // Level 2 is one too low for sweeping; 3 is enough.
    hero().vipLevel = 2;
    tapSweep();
    EXPECT_TRUE(player.seesText("Msg_M_Tips1"));
    confirm("L_qx");
    hero().vipLevel = 3;
    const int gold = hero().gold;
    tapSweep();
    acknowledge("Msg_M_Tips2");
    player.until<GameOver>();
    backToTower();
    // The sweep stops short of the highest floor: 1 to 8 are cleared, and 9 remains to be fought.
    EXPECT_EQ(highlighted(), nameOf(9));
    // The 6800 is the gold of the eight swept floors together.
    EXPECT_EQ(hero().gold, gold + 6800);
    expectPotionsAgree();
    expectBalancesAgree();

    tapSweep();
    EXPECT_TRUE(player.seesText("Msg_M_Tips_1"));
    // The refusals before and after the one real sweep came from the game, without a request.
    EXPECT_EQ(realm.requestCount("Tower_Raids.php"), 1);
}

}  // namespace
}  // namespace game
