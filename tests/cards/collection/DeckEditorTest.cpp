/*
 * Edits the deck by dragging cards between its slots and the strip of the bag, and checks when the
 * new order is sent. The usual path is start, some moves and goBack, which should send at most one
 * request. The moves change the hero's cards at once, while the realm learns of them with that
 * request. expectRealmAgrees therefore logs in anew and compares, which shows a card that was lost
 * or doubled on the way.
 */
#include "Classes/cards/deck/EditMyCard.h"
#include "tests/cards/CardsTest.h"

namespace game {
namespace {

constexpr const char* kEndpoint = "updatecardsOrder.php";

class DeckEditor : public CardsTest {
protected:
    // hold comes first, because it sets the cards on the realm's side and the game gets them when
    // it starts.
    void start(const std::vector<Held>& deck, const std::vector<Held>& bag, int level = kReadyLevel) {
        hold(deck, bag);
        startAtLevel(level);
        open("L_kpbj");
    }
    // The height is measured on the panel's picture and turned into a point of the world, so a
    // moved panel does not break the drags. 380 lies among the deck's slots and 100 in the strip.
    Point onPanel(float y) { return player.picture("cardsBG.png")->toWorld({500, y}); }
    void putIn(int kind) { carry(face(kind), onPanel(380)); }
    void takeOut(int kind) { carry(face(kind), onPanel(100)); }
    static Kinds deck() { return kindsOf(hero().deck); }
};

TEST_F(DeckEditor, AddsAndRemovesAndSavesOnLeaving) {
    start({1, 2}, {3, 19, 9, 4});
    // More stars come first: 19 has three, 9 has two, and 3 and 4 have one.
    EXPECT_EQ(strip(), (Kinds{19, 9, 3, 4}));
    putIn(9);
    takeOut(1);
    putIn(19);
    EXPECT_EQ(strip(), (Kinds{3, 4, 1}));
    EXPECT_LT(face(2)->x(), face(9)->x());
    EXPECT_TRUE(player.seesLabel("14/")) << player.screen();
    EXPECT_EQ(realm.requestCount(kEndpoint), 0);

    goBack();
    // The slots are numbered without a gap: card 1 has left the first one, so 2 moves up to it and
    // the added 9 and 19 follow.
    EXPECT_EQ(realm.lastBody(kEndpoint),
              format("cardId_1={}&cardId_2={}&cardId_3={}&DeviceID=test", ids[2], ids[9], ids[19]));
    EXPECT_EQ(realm.requestCount(kEndpoint), 1);
    EXPECT_FALSE(shows("EditMyCard"));
    expectRealmAgrees();
}

TEST_F(DeckEditor, AFullDeckSwapsWithinTheCostLimit) {
    start({1, 19, 21}, {40, 37}, 2);  // Three slots, and 18 of 23 cost.
    EXPECT_TRUE(player.seesLabel("LEVEL 3") && player.seesLabel("LEVEL 5"));
    carry(face(40), face(21));
    acknowledge("Msg_costbz");
    // Drops the card on a slot that is still locked, which must change nothing.
    carry(face(37), player.label("LEVEL 3"));
    EXPECT_EQ(deck(), (Kinds{1, 19, 21}));

    carry(face(37), face(19));
    EXPECT_EQ(deck(), (Kinds{1, 37, 21}));
    EXPECT_EQ(strip(), (Kinds{40, 19}));
    // Undoes the swap before. The deck is again as it was when the editor opened, so leaving has
    // nothing to send.
    carry(face(19), face(37));
    goBack();
    EXPECT_EQ(realm.requestCount(kEndpoint), 0) << "the swaps cancel out";
    EXPECT_FALSE(shows("EditMyCard"));
}

TEST_F(DeckEditor, RefusesAnAdditionBeyondTheCostLimit) {
    start({41}, {19}, 2);
    putIn(19);
    acknowledge("Msg_costbz");
    carry(face(19), {1100, 380});
    EXPECT_EQ(deck(), Kinds{41});
    // The refused card must still react to a tap after it has gone back to the strip.
    player.tap(face(19));
    EXPECT_TRUE(player.seesPicture("cards-019.png"));
}

TEST_F(DeckEditor, MayBeEmptied) {
    start({1}, {});
    takeOut(1);
    goBack();
    // An empty deck is still a change and is sent, just without any cardId fields.
    EXPECT_EQ(realm.lastBody(kEndpoint), "DeviceID=test");
    expectRealmAgrees();
}

TEST_F(DeckEditor, KeepsTheBagWholeBehindAFilter) {
    start({19, 2, 10}, {1, 9, 3}, 2);
    // Confirms the filter without tapping a caption, which leaves card 9 out of the strip. It must
    // stay in the bag all the same, as the check on hero().bag shows.
    filter({});
    EXPECT_EQ(strip(), (Kinds{3, 1}));
    carry(face(3), face(10));
    takeOut(19);
    takeOut(2);
    putIn(1);
    EXPECT_EQ(strip(), (Kinds{10, 2}));
    // Cards from the deck join the end of the bag in the order they left it: 10 by the swap, then
    // 19 and 2. Card 19 is there although the strip does not show it.
    EXPECT_EQ(kindsOf(hero().bag), (Kinds{9, 10, 19, 2}));
    goBack();
    expectRealmAgrees();
}

TEST_F(DeckEditor, StaysOpenAfterARefusalAndSavesWhenClosedAnotherWay) {
    start({1}, {2, 3});
    putIn(2);
    realm.answerNext(kEndpoint, R"({"result":"99"})");
    goBack();
    // Works only if the refused save has left the editor open with its cards in place.
    putIn(3);
    EXPECT_EQ(deck(), (Kinds{1, 2, 3}));

    // Closes the editor without its back button, so the save must not depend on that way out.
    navigator().removeLayer();
    player.settle();
    expectRealmAgrees();
}

TEST_F(DeckEditor, IsSavedOnTheWayBackFromTheGemShop) {
    start({1}, {2});
    putIn(2);
    player.tapPicture("gem_BN.png");
    goBack();
    EXPECT_EQ(deck(), (Kinds{1, 2}));
    expectRealmAgrees();
}

TEST_F(DeckEditor, ALostSessionSendsNoEmptyDeck) {
    start({1}, {2});
    putIn(2);
    realm.answerNext(kEndpoint, R"({"result":"1"})");
    goBack();
    EXPECT_TRUE(shows("LoginScene"));
    // The way to the login closes the editor too. A second request at that point could send a deck
    // that has already been cleared.
    EXPECT_EQ(realm.requestCount(kEndpoint), 1);
}

TEST_F(DeckEditor, ALoanThatEndsMeanwhileLosesNoCard) {
    hold({1, 2}, {});
    startAtHome();
    // The loan changes the hero in the running game and not the realm, so it has to come after the
    // start.
    borrow(40, 2);
    open("L_kpbj");
    // Card 2 takes its place again while the editor is open and still shows 40. Taking out 40 must
    // therefore put the own card 2 into the strip.
    hero().setFriendsBorrowCardStatusNormal();
    takeOut(40);
    EXPECT_EQ(strip(), Kinds{2});
    goBack();
    expectRealmAgrees();
}

TEST_F(DeckEditor, ShowsTheEmptySlotsOfALargeDeck) {
    start({1, 2, 3, 4, 5, 6, 7}, {});
    EXPECT_TRUE(player.seesPicture("cardsBG-on.png"));
    // The view stands at the empty slots, so the first of the seven cards is out of sight.
    EXPECT_FALSE(player.sees(face(1)));
}

TEST_F(DeckEditor, TellsTheTutorialOfAnAddedCard) {
    struct Guide : Ref, EditMyCardDelegate {
        void CardEide_addHelp(int level) override { levels.push_back(level); }
        std::vector<int> levels;
    };
    const auto guide = make<Guide>();
    hold({}, {1, 2, 3, 4});
    startAtHome();
    // The flags are cleared first, so that each level's step is still to be done when its editor
    // opens.
    for (const auto flag :
         {tutorial::kDeckAtLevel1, tutorial::kDeckAtLevel3, tutorial::kDeckAtLevel5, tutorial::kDeckAtLevel10}) {
        tutorial::mark(flag, false);
    }
    for (int kind = 0; const int level : {1, 3, 5, 10}) {
        hero().level = level;
        const auto editor = EditMyCard::create();
        editor->initEditMyCardWithDelegate(guide);
        director().replaceScene(sceneOf(editor));
        player.wait(0.1);
        putIn(++kind);
        // Guide just records the call, so the test itself marks the first step as done for the
        // rounds that follow.
        tutorial::mark(tutorial::kDeckAtLevel1);
    }
    // The delegate hears of levels 1, 3 and 5. At level 10 no call comes, but the step's flag must
    // be set, as the next check shows.
    EXPECT_EQ(guide->levels, (std::vector{1, 3, 5}));
    EXPECT_TRUE(tutorial::done(tutorial::kDeckAtLevel10));
}

}  // namespace
}  // namespace game
