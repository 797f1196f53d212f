// What the home scene opens, and where the way back leads.
#include "tests/hub/HubTest.h"

namespace game {
namespace {

using enum SceneType;

constexpr const char* kTowerInfo = "getTowerInfo.php";

// The helpers go through the real rows and then call the scene directly, because the map row opens
// a menu and not yet the map or the tower. The tower's replies are queued before the call that
// sends the request.
class HomeSceneTest : public HubTest {
protected:
    void openMap() {
        settings().setInt(tutorial::kDeckNoticeLevel, hero().level);  // The free deck slot has been pointed out.
        tapRow("map-02");
        home().addMapLayer();
        player.wait(0.5);
    }
    void openTower() {
        player.wait(1.5);  // The first award counts also carry the reset flag.
        realm.answerNext(kTowerInfo, R"({"result":"2","finish":[],"maxfloor":"4","isreset":"1","total":"3",
                                         "price":"50","win":"2","info":[]})");
        tapRow("map-02");
        home().addMooreLayer();
        player.wait(0.5);
    }
    // Takes any reply, including broken ones, and waits for the outcome without expecting the
    // tower to open.
    void askTower(const char* reply) {
        realm.answerNext(kTowerInfo, reply);
        home().addMooreLayer();
        player.settle();
    }
};

TEST_F(HomeSceneTest, EachRowOpensItsScreenAndBackLeadsHome) {
    startAtHome();
    struct Case {
        const char* row;
        const char* opens;
        SceneType bar;
        Stack stack;
    };
    // The map row differs from the other four: its menu keeps the top bar in view and adds nothing
    // to the back stack, which stays at Home alone.
    for (const Case& c : {Case{"map-02", "MapMenuLayer", MapSetMenu, {Home}},
                          {"store-06", "ShopLayer", Shop, {Home, Shop}},
                          {"cards-03", "CardMenuLayer", CardMenu, {Home, CardMenu}},
                          {"equip-01", "EquipmentMenuLayer", EquipmentMenu, {Home, EquipmentMenu}},
                          {"menu-18", "MainSceneMenuLayer", SystemMenu, {Home, SystemMenu}}}) {
        SCOPED_TRACE(c.row);
        tapRow(c.row);
        EXPECT_TRUE(shows(c.opens));
        EXPECT_FALSE(player.sees<MainLayer>());
        EXPECT_EQ(player.seesPicture("headbg.png"), c.bar == MapSetMenu);
        EXPECT_EQ(bar().screen(), c.bar);
        EXPECT_EQ(hero().screenStack, c.stack);
        goBack();
        EXPECT_TRUE(isAtHome());
    }
}

TEST_F(HomeSceneTest, FriendsAndPvpAreScenesOfTheirOwn) {
    startAtHome();
    tapRow("friends-05");
    EXPECT_TRUE(shows("FriendScene"));
    EXPECT_EQ(MainScene::shareMainScene(), nullptr);
    // The home scene is gone by now, so a new one must be entered before its rows can be tapped;
    // until then home() has nothing to return.
    enterFrom(backScene::kHome);
    tapRow("pub-04");
    EXPECT_TRUE(shows("PvPScene"));
    EXPECT_TRUE(backScene::is(backScene::kHomeToPvp));
}

TEST_F(HomeSceneTest, WhatIsStillLockedSaysFromWhichLevel) {
    // Each notice names the level that opens the feature, one above the highest level tried: 3
    // gives levelLimit4, 7 gives levelLimit8 and 9 gives levelLimit10.
    startAtLevel(3);
    tapRow("equip-01");
    acknowledge("levelLimit4");
    hero().level = 7;
    tapRow("pub-04");
    acknowledge("levelLimit8");
    hero().level = 9;
    home().addMooreLayer();
    acknowledge("levelLimit10");
    // In map set 2 the limit is the task number: 60 is still refused, 61 opens the map.
    hero().mapSet = 2;
    hero().taskNum = 60;
    home().addMapLayer();
    acknowledge("Msg_tgsjmrhkf");
    EXPECT_TRUE(isAtHome());
    // The refusal at level 9 comes before the network, so no tower request may have been sent.
    EXPECT_EQ(realm.requestCount(kTowerInfo), 0);

    hero().taskNum = 61;
    home().addMapLayer();
    EXPECT_TRUE(shows("MapLayer"));
}

TEST_F(HomeSceneTest, ALockedButtonOnTheMapLeavesTheWayHomeAlone) {
    startAtLevel(3);
    openMap();
    tapRow("equip-01");
    // A refused tap must not leave an entry on the back stack, or the single step back below would
    // end somewhere other than home.
    acknowledge("levelLimit4");
    EXPECT_TRUE(shows("MapLayer"));
    goBack();
    EXPECT_TRUE(isAtHome()) << "the map did not open anything to come back from";
}

TEST_F(HomeSceneTest, WhatIsOpenedFromTheMapLeadsBackToIt) {
    startAtHome();
    openMap();
    const std::pair<const char*, std::function<void()>> trips[] = {
        {"ShopLayer", [&] { tapRow("buycards-16"); }},  {"EquipmentMenuLayer", [&] { tapRow("equip-01"); }},
        {"CardMenuLayer", [&] { tapRow("cards-03"); }}, {"UserInfo_Layer", [&] { player.tapPicture("headbg.png"); }},
        {"NewAwardLayer", [&] { home().GoAcvivty(); }}, {"EditMyCard", [&] { home().GoCardEide(); }},
    };
    // The trips share one map visit, so each must restore the stack exactly; an entry left over
    // from one would show in the next comparison.
    for (const auto& [screen, open] : trips) {
        SCOPED_TRACE(screen);
        open();
        EXPECT_TRUE(shows(screen) && !shows("MapLayer"));
        goBack();
        EXPECT_TRUE(shows("MapLayer") && !shows(screen));
        EXPECT_EQ(hero().screenStack, (Stack{Home, ChapterMap}));
    }
    goBack();
    EXPECT_TRUE(isAtHome());
}

TEST_F(HomeSceneTest, TheGemButtonsShopAlwaysLeadsHome) {
    startAtHome();
    openMap();
    tapRow("cards-03");
    player.tapPicture("gem_BN.png");
    EXPECT_TRUE(shows("ShopLayer"));
    EXPECT_FALSE(shows("CardMenuLayer")) << "its rows would react through the shop";
    // One press skips both the card menu and the map, unlike the shop reached through the map's
    // own row.
    goBack();
    EXPECT_TRUE(isAtHome());
}

TEST_F(HomeSceneTest, EachWayIntoTheShopOpensItsOwnTab) {
    startAtHome();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"L_moeny", [&] { player.tapPicture("gem_BN.png"); }},
        {"L_ck", [&] { tapRow("store-06"); }},
        {"S_sc", [&] { player.tap(player.picture("CMbn_buy.png").nth(1)); }},
    };
    for (const auto& [tab, open] : ways) {
        player.wait(0.5);
        open();
        // The tab in view is recognised by its caption, which cannot be pressed while its page is
        // open.
        EXPECT_FALSE(player.text(tab).nth(0).enabled()) << tab;
        goBack();
        EXPECT_TRUE(isAtHome());
    }
}

TEST_F(HomeSceneTest, TheAwardsCentreLeadsHomeOrToTheShop) {
    startAtHome();
    player.tapPicture("main-bonus.png");
    EXPECT_TRUE(shows("NewAwardLayer"));
    goBack();
    EXPECT_TRUE(isAtHome());

    player.tapPicture("main-bonus.png");
    // Passing false leaves the awards for the shop instead of home. The shop takes the awards'
    // place, so one step back is enough.
    home().backFromAwardLayer(false);
    EXPECT_TRUE(shows("ShopLayer") && !shows("NewAwardLayer"));
    goBack();
    EXPECT_TRUE(isAtHome());
}

TEST_F(HomeSceneTest, TheShopReplacesAStageListTogetherWithItsMap) {
    startAtHome();
    openMap();
    home().addMapPointsLayer(1);
    home().addPoinsShop(Shop_Action::Mall);
    EXPECT_FALSE(shows("showMapPointsLayer") || shows("MapLayer"));
}

TEST_F(HomeSceneTest, TheTowerIsAskedForOnceAndReopenedFromMemory) {
    startAtHome();
    openTower();
    EXPECT_EQ(realm.lastBody(kTowerInfo), "DeviceID=test");
    EXPECT_TRUE(shows("ChallengeLayer"));
    EXPECT_EQ(hero().screenStack, (Stack{Home, Tower}));
    // The reply carries its numbers as strings; maxfloor, isreset, total, price and win must
    // arrive in the hero as 4, 1, 3, 50 and 2.
    EXPECT_EQ(format("{} {} {} {} {}", hero().towerTopFloor, hero().towerReset, hero().towerResetTotal,
                     hero().towerResetPrice, hero().towerWins),
              "4 1 3 50 2");
    tapRow("PVP-20");
    acknowledge("Meg_tzcz");

    tapRow("cards-03");
    goBack();
    EXPECT_TRUE(shows("ChallengeLayer"));
    // Coming back from the cards shows the tower again without a second request, so the values
    // kept from the first reply must suffice.
    EXPECT_EQ(realm.requestCount(kTowerInfo), 1);
    goBack();
    EXPECT_TRUE(isAtHome());
}

TEST_F(HomeSceneTest, AFailedTowerRequestLeavesTheScreenAsItWas) {
    startAtHome();
    askTower("0");
    // The first button press sends the request again, so this answer has to be waiting before it.
    // An unknown result such as 3 is shown with its number after the text, and the second press
    // gives up and stays at home.
    realm.answerNext(kTowerInfo, R"({"result":"3"})");
    player.tapText("L_define");
    EXPECT_TRUE(player.seesLabel(text("s_Tips3") + "3")) << player.screen();
    player.tapText("L_define");
    EXPECT_TRUE(isAtHome());

    // Results 1 and 4 end at the login screen, each with its own notice. Logging in again gives
    // the next round a home scene to start from.
    for (const auto& [reply, notice] : {std::pair{R"({"result":"1"})", "s_Tips2"}, {R"({"result":"4"})", "s_Tips1"}}) {
        askTower(reply);
        acknowledge(notice);
        EXPECT_TRUE(shows("LoginScene"));
        player.logIn();
    }
}

TEST_F(HomeSceneTest, AfterAStageTheMapAndItsStageListReopen) {
    startAtHome();
    hero().screenStack = {Home, ChapterMap};
    hero().chapter = 1;
    settings().setInt(tutorial::kDeckNoticeLevel, hero().level);
    // Speed left over from the battle must be back at 1 once the home scene is entered.
    Scheduler::main().setTimeScale(2);
    enterFrom(backScene::kStageBattle);
    EXPECT_TRUE(shows("MapLayer") && shows("showMapPointsLayer"));
    EXPECT_EQ(hero().screenStack, (Stack{Home, ChapterMap}));
    EXPECT_EQ(Scheduler::main().timeScale(), 1);

    hero().lastStageOfChapter = true;
    // Both values are needed for this case: the stage just played is the one before the current
    // task, and it closed its chapter.
    hero().chosenStage = hero().taskNum - 1;
    enterFrom(backScene::kStageBattle);
    EXPECT_FALSE(shows("showMapPointsLayer")) << "the next chapter is chosen on the map";

    // Cleared so that the deck notice is the one remaining reason for the stage list to stay shut.
    hero().lastStageOfChapter = false;
    settings().setInt(tutorial::kDeckNoticeLevel, 1);
    enterFrom(backScene::kStageBattle);
    EXPECT_FALSE(shows("showMapPointsLayer")) << "the map tells of the deck's free slot first";
}

TEST_F(HomeSceneTest, AfterATowerFightTheTowerIsAskedForAgain) {
    startAtHome();
    hero().screenStack = {Home, Tower};
    // Entering from the tower battle sends the request by itself, so the answer is queued first.
    // It leaves out the reset fields, and the tower must open all the same.
    realm.answerNext(kTowerInfo, R"({"result":"2","maxfloor":"5","info":[]})");
    enterFrom(backScene::kTowerBattle);
    EXPECT_TRUE(shows("ChallengeLayer"));
    EXPECT_EQ(hero().screenStack, (Stack{Home, Tower}));
}

TEST_F(HomeSceneTest, ANewcomerStartsInTheStoryButOnlyOnce) {
    beNewcomer();
    startAtLogin();
    player.logIn();
    EXPECT_TRUE(shows("MapLayer") && shows("showMapPointsLayer"));
    player.restart();
    player.logIn();
    EXPECT_TRUE(isAtHome());
}

TEST_F(HomeSceneTest, GoingHomeLeavesNothingBehind) {
    startAtHome();
    const auto roundTrip = [&] {
        tapRow("map-02");
        goBack();
        player.wait(1);
        return Ref::liveObjects();
    };
    // The first trip sets the baseline, so objects made once and then kept do not count as leaks.
    // The three later trips must end on exactly the same number.
    const int objects = roundTrip();
    for (int trip = 0; trip < 3; ++trip) EXPECT_EQ(roundTrip(), objects);
}

}  // namespace
}  // namespace game
