/*
 * Sells cards by dragging them from the strip to the tray, and checks the price label, the
 * request, the strip and the gold. Each test fills the bag through start, which also opens the
 * sale; offer then lays cards in the tray and sell taps the button. Forged and lost replies of the
 * test realm cover the failures.
 */
#include "tests/cards/CardsTest.h"

namespace game {
namespace {

constexpr const char* kEndpoint = "saleCardInfo.php";

class Sale : public CardsTest {
protected:
    void start(const std::vector<Held>& bag) {
        hold({19}, bag);
        startAtHome();
        open("L_kpcs");
    }
    void offer(int kind) { carry(face(kind), player.picture("cardsSellBG.png")); }
    void sell() { tapRow("sell-15"); }
};

TEST_F(Sale, PaysThePriceShownAndCountsUpToIt) {
    start({1, {20, 3, true}, 2, kExperienceCard});
    EXPECT_EQ(strip(), (Kinds{1, 20, 2}));
    sell();
    acknowledge("Meg_kpcs");

    offer(20);
    offer(1);
    // 1,200 and 30 % of 0.8 gold for each of 1,440 experience, cut off; then 100.
    EXPECT_TRUE(player.seesLabel("+ 1,645")) << player.screen();
    sell();
    EXPECT_EQ(realm.lastBody(kEndpoint), format("cardIds={}%2C{}", ids[20], ids[1]));
    EXPECT_TRUE(player.heard("saleCard.wav") && player.seesLabel("+ 0"));
    EXPECT_EQ(strip(), Kinds{2});
    player.wait(1);
    // The 50,000 held at the start and the 1,645 of the sale; the label counts up to the sum,
    // hence the wait.
    EXPECT_TRUE(player.seesLabel("51,645")) << player.screen();
    expectRealmAgrees();
}

TEST_F(Sale, TheCountEndsOnWhatTheServerPaid) {
    start({1});
    offer(1);
    // The reply pays 20,000,001 where the price of card 1 is 100, so the final 20,050,001 has to
    // come from the server's figure.
    realm.answerNext(kEndpoint, R"({"result":"2","money":"20000001"})");
    sell();
    EXPECT_FALSE(player.seesLabel("20,050,001"));
    player.wait(8);
    EXPECT_TRUE(player.seesLabel("20,050,001")) << player.screen();
}

TEST_F(Sale, AsksBeforePreciousCardsAndGivesThemBack) {
    start({31, {10, 5}});
    offer(31);
    EXPECT_TRUE(player.seesText("L_cpsjTips4"));
    player.tapText("L_qx");
    player.wait(0.3);
    offer(10);
    EXPECT_TRUE(player.seesText("L_cpsjTips5"));
    player.tapText("L_jx");
    EXPECT_EQ(strip(), Kinds{31});

    player.tap(icon(10));
    EXPECT_TRUE(player.seesPicture("cards-010.png"));
    player.tapPicture("cards-010.png");
    player.drag(icon(10), icon(10).centre() + Point(300, 0));
    player.wait(0.3);
    EXPECT_TRUE(player.sees(icon(10))) << "dropped inside the tray";
    // Dragged out to the left, the card returns to the strip and its price leaves the sum.
    player.drag(icon(10), icon(10).centre() - Point(200, 0));
    EXPECT_EQ(strip(), (Kinds{31, 10}));
    EXPECT_TRUE(player.seesLabel("+ 0"));
}

TEST_F(Sale, SelectAllTakesWhatTheStripShows) {
    start({1, 2, 9, 3});
    borrow(4, 2);
    filter({});
    player.tapText("L_qxcl");
    sell();
    // Card 3 precedes 1 as in the filtered strip, not as in the bag. The borrowed slot keeps card
    // 2 out of the sale.
    EXPECT_EQ(realm.lastBody(kEndpoint), format("cardIds={}%2C{}", ids[3], ids[1]));
    EXPECT_EQ(strip(), Kinds{9});
    EXPECT_FALSE(player.seesPicture("cardslvup-allPBN-1.png"));
}

TEST_F(Sale, FailuresCostNothing) {
    start({1});
    offer(1);
    const auto before = holdings();
    realm.answerNext(kEndpoint, R"({"result":"5"})");
    sell();
    acknowledge("F_wlbgl");
    EXPECT_EQ(holdings(), before);

    realm.loseNextReply(kEndpoint);
    sell();
    EXPECT_TRUE(shows("AlterBoxCallBack") && player.sees(icon(1)));
    player.tapPicture("Login-BN01.png");
    // Card 1 is paid for once: a retry that sold it again would end more than 100 above kGold.
    EXPECT_EQ(hero().gold, kGold + 100);
    expectRealmAgrees();
}

TEST_F(Sale, ScrollingPicksNothingAndTheStripStaysInSight) {
    start({1, 2, 3, 4, 5, 6, 7});
    player.drag(face(4), face(1));
    player.wait(1);
    EXPECT_FALSE(shows("CardInfo"));
    // Four of the seven cards leave from the end, and the first ones must come into sight without
    // another drag.
    for (const int kind : {7, 6, 5, 4}) offer(kind);
    EXPECT_TRUE(player.sees(face(1)) && player.sees(face(3))) << player.screen();
    EXPECT_EQ(face(3)->colour(), colour::white);
}

}  // namespace
}  // namespace game
