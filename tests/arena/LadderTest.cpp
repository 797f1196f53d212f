/*
 * Plays the ranking ladder through the client and checks what the player sees, what the realm is
 * asked and what it keeps. The player starts at rank 37, and the first challenge button belongs to
 * the rival at rank 29, whose id is also 29; many expected requests rest on that. Counters and
 * rows in the realm's database are arranged before the ladder is opened, because it shows what it
 * fetched on opening. Cooldowns and extra challenges are paid for with gems, and prices are
 * checked through the wording of the offers.
 */
#include "Classes/arena/ladder/LadderRows.h"
#include "Classes/arena/ladder/PvP_RankLayer.h"
#include "Classes/foundation/ui/CommaNumber.h"
#include "tests/arena/PvpTest.h"

namespace game {
namespace {

using realm::Currency;

class Ladder : public PvpTest {
protected:
    void challenge() { player.tap(player.picture("pvp-Fbn.png").nth(0)); }
    // An offer is a single label with the price set between two texts, so a wrong price makes the
    // whole label missing.
    bool offers(const char* before, int price, const char* after) {
        return player.seesLabel(text(before) + std::to_string(price) + text(after));
    }
    // The cooldown is kept as the moment it ends, so call this before the ladder is opened.
    void coolDown(int seconds) {
        arrange([seconds](realm::Player& me) { me.counter("ladder.readyAt") = me.world.now() + seconds; });
    }
};

TEST(LadderRows, BandsAndWinRates) {
    // The cases lie on the edges of the bands: 20 closes the first and 21 opens the second, while
    // 0 and 1001 fall outside the ranking.
    const std::pair<int, int> bands[] = {{0, kNoBand}, {1, 0}, {20, 0}, {21, 1}, {500, 4}, {1000, 5}, {1001, kNoBand}};
    for (const auto& [rank, band] : bands) EXPECT_EQ(bandOfRank(rank), band) << rank;
    // Two wins of three are 66.7 percent, rounded to 67. A total of 0 gives 0% and must not be
    // divided by.
    EXPECT_EQ(winRate(Json::object({{"win", "2"}, {"total", "3"}})), "67%");
    EXPECT_EQ(winRate(Json::object({{"win", "2"}, {"total", "0"}})), "0%");
}

TEST_F(Ladder, AWinSwapsRanksAndShowsInTheLogAndTheTopLists) {
    startAtLadder();
    EXPECT_FALSE(player.text("P_zccd").enabled());
    rig(Odds::Win);
    challenge();
    EXPECT_EQ(realm.lastBody("downfightcard.php"), "DeviceID=test&herorank=37&fightrank=29&fightid=29&revenge=0");
    skipBattle();
    player.untilPicture("MBN-back-14.png");
    goBack();
    player.until<PvP_RankLayer>();
    EXPECT_EQ(hero().rank, 29);
    EXPECT_EQ(hero().screenStack, (Stack{SceneType::Home, SceneType::Ladder}));
    // One of the day's 15 challenges is used.
    EXPECT_TRUE(player.seesLabel("14"));

    player.tapText("P_zdjl");
    const std::string line = format("{}|{}|Cadoc|", text("Msg_you"), text("Msg_dui"));
    EXPECT_TRUE(player.ofClass("FightingRecordLayer").text().starts_with(line)) << player.screen();
    EXPECT_TRUE(player.seesText("Msg_win"));
    player.tap({500, 300});
    EXPECT_FALSE(shows("FightingRecordLayer"));

    player.tapText("P_zccd");
    // The price is 2 gems for each minute begun, so 10 gems mean that the fifth minute of the
    // cooldown is still running.
    EXPECT_TRUE(offers("P_buyTips2", 10, "P_buyTips3")) << player.screen();
    player.tapText("L_define");
    EXPECT_TRUE(player.seesLabel("00:00"));
    EXPECT_FALSE(player.text("P_zccd").enabled());

    tapRow("PVP-19");
    EXPECT_FALSE(player.picture("pvp-bn01*.png").nth(1).enabled());
    // The player's own row may lie below the visible part of the list.
    player.scrollTo(player.label(hero().nickname), player.ofClass("TableView").in(player.the<PvP_RankLayer>()));
    player.tap(player.picture("pvp-bn01.png").nth(0));
    EXPECT_TRUE(player.seesLabel("Aldric"));
    EXPECT_EQ(player.count(player.picture("Srank-0*.png")), 3);
    goBack();
    EXPECT_EQ(bar().screen(), SceneType::Ladder);
    goBack();
    EXPECT_TRUE(isAtHome());
    expectProfileOfFreshLogin();
}

TEST_F(Ladder, CountsTheFightsAndWinsThatItsLogLists) {
    startAtLadder();
    rig(Odds::Win);
    challenge();
    skipBattle();
    player.untilPicture("MBN-back-14.png");
    goBack();
    player.until<PvP_RankLayer>();
    // On the next day the computer-run player just below tries to win the rank back, as the defence of the player.
    goBack();
    player.skip(24 * 3600);
    openLadder();

    player.tapText("P_zdjl");
    EXPECT_EQ(player.count(player.text("Msg_win")) + player.count(player.text("Msg_defeat")), 2) << player.screen();
    // The log gives the outcome from the attacker's side, so a defeat there is an attack on the
    // player that failed and counts as a win for him. The test therefore holds whichever way the
    // rival's attempt ends: 1 win if it succeeded, 2 if not.
    const int defencesHeld = player.count(player.text("Msg_defeat"));
    player.tap({500, 300});
    EXPECT_EQ(hero().ladderBattles, 2);
    EXPECT_EQ(hero().ladderWins, 1 + defencesHeld);
    EXPECT_TRUE(player.sees(player.label("2").near(player.text("P_zdcs"))));
    expectProfileOfFreshLogin();
}

TEST_F(Ladder, WhoeverBeatThePlayerIsOfferedForRevengeUntilPaidBack) {
    arrange([](realm::Player& me) {
        // Records a won attack by player 29 on the player, which is what makes the revenge button
        // appear in that rival's row.
        me.world.db.run("INSERT INTO ladder_fights (attacker, defender, won, time) VALUES (29, ?, 1, ?)",
                        {me.id, me.world.now()});
    });
    startAtLadder();
    const auto revenges = [this] { return player.count(player.text("P_fc")); };
    EXPECT_EQ(revenges(), 1);
    EXPECT_TRUE(player.sees(player.text("P_fc").in(player.picture(kLadderRowPicture).with(player.label("Cadoc")))));

    rig(Odds::Win);
    challenge();
    // The same challenge as without a grudge, except that revenge is 1.
    EXPECT_EQ(realm.lastBody("downfightcard.php"), "DeviceID=test&herorank=37&fightrank=29&fightid=29&revenge=1");
    skipBattle();
    player.untilPicture("MBN-back-14.png");
    EXPECT_EQ(realm.lastBody("pvpfinish_.php"), GenenalUpdate::getRequestData_UpdatePvpOver("29", "1", "1"));
    goBack();
    player.until<PvP_RankLayer>();
    EXPECT_EQ(revenges(), 0);
}

TEST_F(Ladder, OffersRivalsNearThePlayersLevelSomeWeaker) {
    // Climbed among stronger computer-run players.
    arrange([](realm::Player& me) {
        me.setLevel(10);
        // The two ranks are exchanged, so that no rank is held twice.
        std::swap(me.rank, me.world.player(24).rank);
    });
    startAtLadder();
    EXPECT_TRUE(player.seesLabel("Lv10"));
    for (int level = 14; level <= 60; ++level) EXPECT_FALSE(player.seesLabel(format("Lv{}", level))) << level;
    // The weaker rival may stand outside the visible rows, so the list is scrolled to it.
    EXPECT_TRUE(player.sees(player.scrollTo(player.label("Lv7"), player.ofClass("TableView"))));
}

TEST_F(Ladder, TheDeckTotalsStandWhereTheLadderPutsThem) {
    startAtLadder();
    player.wait(0.5);
    const support::Query bar = player.picture("CMbn-L_BG.png");
    const Rect area = bar->worldBounds();
    // Gives a label's left edge as a fraction of the bar's width, which keeps the expected numbers
    // free of the screen's size.
    const auto place = [&](const std::string& text) {
        return (player.label(text).in(bar)->worldBounds().left() - area.left()) / area.size.width;
    };
    const std::string cost = CommaNumber::addCommaToNumber(hero().deckCost()) + "/";
    EXPECT_NEAR(place("Cost:"), 0.05f, 1e-4);
    // The number follows the end of its caption at a gap of one hundredth of the bar's width.
    EXPECT_NEAR(place(cost) - place("Cost:") - player.label("Cost:")->worldBounds().size.width / area.size.width, 0.01f,
                1e-4);
    EXPECT_NEAR(place(text("L_zgj")), 0.38f, 1e-4);
    EXPECT_NEAR(place(text("L_zxl")), 0.7f, 1e-4);
}

TEST_F(Ladder, ADefeatShowsTheRivalsBestCards) {
    startAtLadder();
    rig(Odds::Lose);
    challenge();
    skipBattle();
    EXPECT_TRUE(player.seesText("L_zdsbCards")) << player.screen();
    EXPECT_EQ(hero().rank, 37);
}

TEST_F(Ladder, TheCooldownCountsDownAndIsPricedByTheMinute) {
    startAtHome();
    coolDown(125);
    openLadder();
    player.tapText("P_zccd");
    // 125 seconds are three minutes begun, so 6 gems. After 70 seconds 55 are left, one minute
    // begun, so 2 gems.
    EXPECT_TRUE(offers("P_buyTips2", 6, "P_buyTips3"));
    player.tapText("L_qx");
    player.skip(70);
    player.tapText("P_zccd");
    EXPECT_TRUE(offers("P_buyTips2", 2, "P_buyTips3"));
    player.tapText("L_qx");
    player.skip(60);
    EXPECT_TRUE(player.seesLabel("00:00"));
    EXPECT_FALSE(player.text("P_zccd").enabled());
}

TEST_F(Ladder, BuyingOffTheCooldownGoesOnWithTheChallenge) {
    setBalance(Currency::Gems, 2);
    setToday("ladder.bought", 4);  // A challenge would cost 10, which is not what is on offer.
    startAtHome();
    coolDown(50);
    openLadder();
    challenge();
    player.tapText("L_define");
    EXPECT_EQ(realm.lastBody("buyPVP.php"), "DeviceID=test&op=2&gems=2");
    // The challenge that met the cooldown goes on by itself once it is paid off; the count below
    // shows that it was sent only once.
    player.until(player.ofClass("GameScene"));
    EXPECT_EQ(hero().gems, 0);
    EXPECT_EQ(realm.requestCount("downfightcard.php"), 1);
}

TEST_F(Ladder, ChallengesGrowDearerUntilTheGemsRunOut) {
    setBalance(Currency::Gems, 41);
    // Uses up the free challenges, so the next one has to be bought.
    setToday("ladder.used", 15);
    startAtLadder();
    challenge();
    // The prices add up to 40 of the 41 gems, which leaves 1, too little for another challenge at
    // 10.
    for (const int price : {2, 4, 6, 8, 10, 10}) {
        EXPECT_TRUE(offers("P_buyTips", price, "P_buyTips1")) << price;
        player.tapText("L_define");
        // The request carries the same gems value at every price, so it does not tell the realm
        // what was offered.
        EXPECT_EQ(realm.lastBody("buyPVP.php"), "DeviceID=test&op=1&gems=2");
        player.tapText("P_zjcs");
    }
    EXPECT_EQ(hero().gems, 1);
    player.tapText("L_define");
    EXPECT_TRUE(player.seesText("P_buyTips4"));
    player.tapText("L_qx");

    // Having declined the shop once, the next offer is an offer again.
    player.tapText("P_zjcs");
    player.tapText("L_define");
    acknowledge("P_buyTips4");
    EXPECT_TRUE(shows("ShopLayer"));
    goBack();
    EXPECT_TRUE(player.sees<PvP_RankLayer>());
}

TEST_F(Ladder, RefusalsAreExplainedAndStartNoBattle) {
    startAtHome();
    openMenu();
    realm.answerNext("pvpinfo.php", R"({"result":"3"})");
    player.tapText("P_tianti");
    acknowledge("P_hqgrpmsb");
    EXPECT_FALSE(player.sees<PvP_RankLayer>());
    player.tapText("P_tianti");
    player.wait(0.4);
    ASSERT_TRUE(player.sees<PvP_RankLayer>());

    const struct {
        const char *code, *key;
        int refreshes;
    } cases[] = {{"3", "s_Tips3", 0}, {"7", "P_fhTips", 0}, {"9", "P_fhTips2", 0}, {"5", "P_fhTips1", 1}};
    // Each code has its own message. Only code 5 also makes the client fetch the ladder again.
    for (const auto& [code, key, refreshes] : cases) {
        const int before = realm.requestCount("pvpinfo.php");
        realm.answerNext("downfightcard.php", Json::object({{"result", code}}).dump());
        challenge();
        player.wait(2);
        acknowledge(key);
        EXPECT_EQ(realm.requestCount("pvpinfo.php"), before + refreshes);
    }
    realm.answerNext("totalRank.php", R"({"result":"3"})");
    tapRow("PVP-19");
    acknowledge("P_hqyxsb");
    // After all the refusals an ordinary challenge must still reach a battle.
    challenge();
    player.until(player.ofClass("GameScene"));
}

TEST_F(Ladder, ARivalWithoutCardsIsBeatenAtOnce) {
    realm.withPlayer(29, [](realm::Player& rival) {
        // Slot 0 takes a card out of the deck, so the rival keeps his cards but has none to fight
        // with.
        for (realm::Card& card : rival.cards) card.deckSlot = 0;
    });
    startAtLadder();
    challenge();
    EXPECT_TRUE(player.seesPicture("winpvp.png"));
    player.tap({20, 600});
    // Closing the victory picture must not uncover an error message.
    EXPECT_FALSE(shows("AlertBox"));
    EXPECT_EQ(hero().rank, 29);
    expectProfileOfFreshLogin();
}

TEST_F(Ladder, DraggingFromAButtonOnlyScrolls) {
    startAtLadder();
    const Point button = player.picture("pvp-Fbn.png").nth(2).centre();
    player.drag(button, button + Point(0, 150));
    EXPECT_EQ(realm.requestCount("downfightcard.php"), 0);
}

TEST_F(Ladder, IsKeptBeneathAPlayersCardButFetchedAgainAfterTheCards) {
    startAtLadder();
    // The position is taken before the player's card opens, since the tap below is meant for the
    // spot the button has beneath it.
    const Point challengeButton = player.picture("pvp-Fbn.png").nth(1).centre();
    player.tap(player.picture("headpic*.png").nth(0));
    EXPECT_EQ(realm.lastBody("getUserInfo.php"), "userid=29&DeviceID=test");
    EXPECT_EQ(bar().screen(), SceneType::PlayerInfo);
    player.tap(challengeButton);
    EXPECT_EQ(realm.requestCount("downfightcard.php"), 0);
    while (bar().screen() != SceneType::Ladder) goBack();
    EXPECT_FALSE(shows("UserInfo_Layer"));
    // Still the single request from opening the ladder, so it was kept and not loaded anew. The
    // card screens replace it, and returning from them makes the second request.
    EXPECT_EQ(realm.requestCount("pvpinfo.php"), 1);

    tapRow("cards-03");
    EXPECT_FALSE(player.sees<PvP_RankLayer>());
    goBack();
    EXPECT_TRUE(player.sees<PvP_RankLayer>());
    EXPECT_EQ(realm.requestCount("pvpinfo.php"), 2);
}

}  // namespace
}  // namespace game
