/*
 * Tests borrowing a friend's card and lending one's own, from dragging cards between strip and
 * slot to the deck that results. A borrowed card takes the place of an own card, which is set
 * aside until the loan ends or another replaces it. Leaving the screen is what triggers a change:
 * borrowing asks for confirmation and then sends, lending sends at once. The tests compare the
 * client's deck with fixed kinds and at the end, where the state has changed for good, with the
 * realm. The last test plays the whole story with a second client.
 */
#include "Classes/adventure/stages/Campaign.h"
#include "Classes/battle/rules/Battle.h"
#include "Classes/battle/scene/GameLayer.h"
#include "Classes/battle/scene/GameScene.h"
#include "tests/social/friends/FriendsTest.h"
#include "tests/support/SecondPlayer.h"

namespace game {
namespace {

class Loans : public FriendsTest {
protected:
    // Cards 1, 2 and 3 are the deck that the loans change; 4 is held outside it.
    Loans() { hold({1, 2, 3}, {4}); }

    void borrowFrom(std::string_view name, int ownKind) {
        startBorrowingFrom(name);
        dropIntoSlot(ownKind);
        // Going back raises the question whether to borrow; only its confirmation sends the
        // request.
        goBack();
        acknowledge("F_qdhykp");
    }
    void lend(int kind) {
        tapRow("helpFcard-24");
        dropIntoSlot(kind);
        goBack();
    }
    bool isInSlot(int kind) { return player.sees(face(kind).in(player.picture("cards-pickBG.png"))); }
    static Kinds deck() { return kindsOf(hero().deck); }
};

TEST_F(Loans, TheStripTakesDropsAndTaps) {
    befriend({.name = "Ann", .points = 300, .lends = 31});
    // One point below the 300 that a loan needs, so Bob is refused at once.
    befriend({.name = "Bob", .points = 299, .lends = 32});
    startAtFriends();
    startBorrowingFrom("Bob");
    acknowledge("F_qyzbg_1");
    player.tapPicture("main-HUO-closeBN.png");

    startBorrowingFrom("Ann");
    player.tap(face(1));
    EXPECT_TRUE(shows("CardInfo"));
    player.tap({400, 300});
    // Dropped just above the strip, or on the frame bar, a card goes back.
    carry(face(1), face(1)->worldBounds().centre() + Point(0, face(1)->worldBounds().height() / 2 + 10));
    carry(face(1), player.picture("R-BNBG.png"));
    // Ten units inside the strip's right edge, beyond the last card, so the drag starts on the
    // strip but picks up nothing.
    const Point pastTheCards = player.the<CardRow>()->worldBounds().at(1, 0.5f) - Point(10, 0);
    player.drag(pastTheCards, pastTheCards + Point(0, 400));  // No card lies there.
    EXPECT_EQ(strip(), Kinds({1, 2, 3}));
    dropIntoSlot(1);
    // The slot is already taken by 1. Dropping 3 there sends 1 back to its old place, so the strip
    // goes from 2, 3 to 1, 2.
    dropIntoSlot(3);
    EXPECT_EQ(strip(), Kinds({1, 2}));
    EXPECT_TRUE(isInSlot(31) && isInSlot(3));
    goBack();
    player.tapText("L_qx");
    EXPECT_TRUE(isAtList());
    EXPECT_EQ(realm.requestCount("cardOperate.php"), 0);
}

TEST_F(Loans, ASecondFingerIsTakenAndIgnored) {
    befriend({.name = "Ann", .points = 300, .lends = 31});
    startAtFriends();
    startBorrowingFrom("Ann");
    const Point from = support::Spot(face(1)).point();
    player.press(from);
    player.press(face(3), 1);
    // Lifting this finger over card 3 would open its details if it counted as a tap. The first
    // finger must keep hold of card 1 and still bring it to the slot.
    player.release(1);
    EXPECT_FALSE(shows("CardInfo"));
    player.moveTo(from + Point(0, 24));
    player.moveTo(player.picture("cards-pickBG.png").nth(-1));
    player.release();
    player.wait(0.25);
    EXPECT_TRUE(isInSlot(1));
}

TEST_F(Loans, ARefusalLeavesTheDeckAlone) {
    befriend({.name = "Ann", .points = 300, .lends = 31});
    startAtFriends();
    // Ann has enough points, so the client lets each attempt through and the refusal comes from
    // the realm. The deck may change only on success.
    for (const auto& [code, key] : {std::pair(1, "s_Tips1"), {4, "s_Tips3"}, {5, "F_hyqx"}, {6, "F_qyzbg_1"}}) {
        realm.answerNext("cardOperate.php", format(R"({{"result":"{}"}})", code));
        borrowFrom("Ann", 2);
        acknowledge(key);
        EXPECT_TRUE(isAtList());
    }
    EXPECT_EQ(deck(), Kinds({1, 2, 3}));
}

TEST_F(Loans, ALaterLoanNeverCostsAnOwnCard) {
    befriend({.name = "Ann", .points = 300, .lends = 31});
    befriend({.name = "Bob", .points = 300, .lends = 32});
    befriend({.name = "Cid", .points = 300, .lends = 33});
    startAtFriends();
    // The realm has made the loan but the answer is lost. After the retry Ann must stand at 200,
    // not 100: one loan costs 100 points and is paid once.
    realm.loseNextReply("cardOperate.php");
    borrowFrom("Ann", 1);
    acknowledge("F_wlbgl_cs");
    EXPECT_EQ(deck(), Kinds({31, 2, 3}));
    EXPECT_TRUE(player.seesLabel("200"));

    startBorrowingFrom("Bob");
    EXPECT_EQ(strip(), Kinds({2, 3}));
    // Card 1, set aside for the running loan, already lies in the slot, and the borrowed 31 is not
    // offered in the strip.
    EXPECT_TRUE(isInSlot(1));
    goBack();
    borrowFrom("Bob", 2);
    // The second loan gives 1 its place back before 32 takes that of card 2.
    EXPECT_EQ(deck(), Kinds({1, 32, 3}));

    // Only the client's count is shortened, so the loan ends here first. Card 2 must return to the
    // deck before 33 replaces card 3.
    hero().loanSeconds = 1;
    player.wait(3);
    borrowFrom("Cid", 3);
    EXPECT_EQ(deck(), Kinds({1, 2, 33}));
    expectRealmAgrees();
}

TEST_F(Loans, TheLentMarkMovesOnlyWhenTheRealmAgrees) {
    befriend({.name = "Ann", .points = 300, .lends = 31});
    startAtFriends();
    realm.answerNext("cardOperate.php", R"({"result":"1"})");
    lend(1);
    // The realm refused, so the mark must not have been set ahead of its answer.
    EXPECT_FALSE(hero().deck[0]->bor);
    lend(1);
    EXPECT_EQ(realm.lastBody("cardOperate.php"), "DeviceID=test&operate=1&card_id=" + ids[1]);

    // Also away from a card that is set aside for a borrowed one.
    borrowFrom("Ann", 1);
    tapRow("helpFcard-24");
    EXPECT_TRUE(isInSlot(1));
    EXPECT_EQ(strip(), Kinds({2, 3}));
    dropIntoSlot(2);
    player.tap(face(2));
    EXPECT_TRUE(shows("CardInfo"));
    player.tap({400, 300});
    goBack();
    // Card 1 is outside the deck, in the set-aside list, and loses its mark there; the deck is now
    // 31, 2, 3, so index 1 is card 2.
    EXPECT_FALSE(hero().borrowed.front()->bor);
    EXPECT_TRUE(hero().deck[1]->bor);
}

TEST_F(Loans, TwoClientsBecomeFriendsAndShareACard) {
    constexpr int kAnnsCard = 19;
    const realm::Credentials annsAccount = realm.createPlayer("Ann");
    realm.withPlayer(annsAccount.playerId, [](realm::Player& her) {
        her.setLevel(kReadyLevel);
        her.guided = true;
        her.counter("friends.welcomed") = 1;
        // Her deck is this one card, so the drag further down can't pick another.
        her.setDeck({her.addCard(kAnnsCard, 10).id});
    });
    arrange([](realm::Player& me) { me.nextStage = {7, 6, 3}; });
    support::SecondPlayer ann(realm, annsAccount);
    const auto annTapsRow = [&ann](const std::string& art) {
        // The column shows three rows: these two lie in its lower half.
        const bool low = art == "fFriend-26" || art == "back-14";
        ann.run("wait 0.5");
        // Each drag covers 520 units towards one end of the column, so the row comes into view
        // wherever the column stood before.
        ann.run(low ? "drag 1060 10 1060 530" : "drag 1060 530 1060 10");
        ann.run("wait 1");
        ann.run("tap picture MBN-" + art + ".png");
        ann.run("wait 0.5");
    };

    startAtFriends();
    tapRow("addfriend-22");
    player.fill(player.input(), "Ann");
    tapRow("findF-26");
    tapInRow("Ann", "F_tj");
    acknowledge("F_hyqq");

    // Ann opens the scene only after the request was sent, so that it is there when her lists
    // load.
    annTapsRow("friends-05");
    annTapsRow("fFriend-26");
    ann.run("tap text F_ty");
    annTapsRow("back-14");
    for (const char* key : {"F_hd", "F_slw", "L_define"}) ann.run(std::string("tap text ") + key);
    annTapsRow("helpFcard-24");
    ann.run("drag 155 150 200 450");
    // Leaving the screen is what sends the lent card to the realm.
    annTapsRow("back-14");

    goBack();
    act("Ann", "F_slw");
    acknowledge("F_zshy");
    tapRow("Fbonus-20");
    player.tap(player.text("F_lq").nth(0));
    acknowledge("F_jscg");
    player.tapPicture("main-HUO-closeBN.png");
    annTapsRow("Fbonus-20");
    ann.run("tap first text F_lq");
    ann.run("until text F_jscg");

    // Weeks of gifts later.
    arrange([&](realm::Player& me) {
        realm::Friendship friendship = realm::Friendship::of(me, annsAccount.playerId);
        EXPECT_EQ(friendship.points, 10);
        // Exactly what a loan needs. The record is a local value until it is saved, and the scene
        // is reopened below to fetch it.
        friendship.points = 300;
        friendship.save(me);
    });
    goBack();
    openFriends();
    borrowFrom("Ann", 1);
    ASSERT_EQ(deck(), Kinds({kAnnsCard, 2, 3}));
    // The count runs down while the test works, hence the tolerance of two seconds.
    EXPECT_NEAR(hero().loanSeconds, 12 * realm::kHour, 2);

    goBack();
    settings().setInt(tutorial::kDeckNoticeLevel, realm::kMaxPlayerLevel);
    tapRow("map-02");
    player.tapText("L_bozz");
    player.tapPicture("chapter-1.png");
    player.wait(0.5);
    player.tap(player.scrollTo(player.label(loadChapters(1).front().front().name), player.ofClass("StageTable")));
    player.until<GameScene>();
    player.until([this] { return player.sees(player.text("L_zdzd")) && player.text("L_zdzd").enabled(); });
    player.tapText("L_zdzd");
    player.until(
        [] {
            const auto isAnns = [](const Card* card) { return toInt(card->list_id) == kAnnsCard; };
            return std::ranges::any_of(GameLayer::showLayer()->battle().player.field, isAnns);
        },
        "the borrowed card on the field", 300);
    player.until(player.ofClass("GameOver"), 300);

    // Stops one minute before the loan ends, so the card must survive a restart and a new login;
    // skipping 62 seconds then passes the end by two.
    realm.advanceClock(hero().loanSeconds - 60);
    player.restart();
    player.logIn();
    EXPECT_EQ(deck(), Kinds({kAnnsCard, 2, 3}));
    player.skip(62);
    EXPECT_EQ(deck(), Kinds({1, 2, 3}));
    expectRealmAgrees();
}

}  // namespace
}  // namespace game
