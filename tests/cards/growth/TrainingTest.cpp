/*
 * Plays the training screen: a card is placed, liquids of one kind are stacked beside it, and a
 * press spends them for a chance to raise attack or life. Poured liquids leave the count on their
 * tile at once and come back unless a press uses them up. The tests follow the labels, the
 * requests and the stock, and several end by comparing the hero with the realm. The lesson at the
 * end runs once for each frame size.
 */
#include "Classes/cards/training/Liquid.h"
#include "tests/cards/growth/GrowthTest.h"
#include "tests/support/PointingHand.h"

namespace game {
namespace {

constexpr const char* kEndpoint = "groomCard_.php";

class Training : public GrowthTest {
protected:
    void start() {
        startAtHome();
        open("L_kppy");
    }
    static int held(int kind) { return Liquid{kind}.held(); }
};

TEST_F(Training, StackedLiquidsRaiseTheChanceAndAreSpentOnce) {
    hold({19}, {});
    holdLiquids({{7, 4}, {1, 1}});
    wearEquipment();
    start();
    const Ptr<Card> card = hero().deck[0];
    // Copies of the values before training; the card itself changes below.
    const auto [attack, life] = std::pair(card->atk, card->hp);
    placeTrainee(19);
    EXPECT_TRUE(player.seesPicture("cards-gainWait.png")) << "the preview waits for a liquid";
    // The chances add up, 3 x 60 = 180, but the gain stays that of a single liquid, 3.
    pour(7, 3);
    EXPECT_FALSE(player.seesPicture("cards-gainWait.png")) << "no mark beside the gain shown";
    EXPECT_TRUE(player.seesLabel(text("L_atk") + ": + 3") && player.seesLabel(text("L_cgl") + " 180%"))
        << "three liquids at 60 each, the gain of one: " << player.screen();
    EXPECT_TRUE(player.seesPicture("cards-gainATK.png") && !player.seesPicture("cards-gainHP.png"))
        << "an icon only beside the gain shown";

    // The realm handles the request although its reply is lost, so the repeat must neither train
    // the card nor spend the liquids a second time.
    realm.loseNextReply(kEndpoint);
    pressTrain();
    player.tapPicture("Login-BN01.png");
    EXPECT_EQ(realm.lastBody(kEndpoint), format("cardid={}&groomid={}&listid=7&num=3&DeviceID=test", card->id,
                                                hero().findTrainingItem(7)->groomid));
    EXPECT_TRUE(player.seesLabel(text("L_pykpTips4") + "+3") && player.heard("Strengthen.wav"));
    player.tapText("L_define");
    EXPECT_FALSE(player.seesLabel(text("L_atk") + ": + 3"));
    EXPECT_TRUE(player.seesPicture("cards-gainWait.png")) << "the liquids are spent, so it waits again";

    pour(1, 2);
    EXPECT_TRUE(player.seesLabel(text("L_life") + ": + 2") && player.seesLabel(text("L_cgl") + " 100%"))
        << "only one was held";
    EXPECT_TRUE(player.seesPicture("cards-gainHP.png") && !player.seesPicture("cards-gainATK.png"));
    pressTrain();
    acknowledge("L_pykpTips3");
    // 3 attack from the liquids of kind 7 and 2 life from the one of kind 1, each gained once.
    EXPECT_EQ(std::pair(card->atk, card->hp), std::pair(attack + 3, life + 2));
    EXPECT_TRUE(player.sees(player.label(std::to_string(life + 2)).in(face(19))));
    expectRealmAgrees();
    // Of kind 7 three of four are spent, of kind 1 the only one.
    EXPECT_EQ(std::pair(held(7), held(1)), std::pair(1, 0));
}

TEST_F(Training, UnusedLiquidsAlwaysComeBack) {
    hold({19, 1}, {});
    holdLiquids({{2, 3}, {5, 1}});
    start();
    player.tap(tile(2));
    acknowledge("L_pykpTips");
    placeTrainee(19);
    pressTrain();
    acknowledge("L_pykpTips2");

    // The reply is queued first, because the press sends the request that consumes it.
    const auto refused = [this](const char* reply, const char* message) {
        realm.answerNext(kEndpoint, reply);
        pressTrain();
        acknowledge(message);
    };
    // Run in this order on one open screen. Leaving closes it and so has to stay last, and from
    // "another card" on the liquids are poured for kind 1.
    const std::pair<const char*, Callback> ways[] = {
        {"cleared", [&] { player.tapText("L_qc"); }},
        {"another kind", [&] { pour(5); }},
        {"another card", [&] { placeTrainee(1); }},
        {"at the limit", [&] { refused(R"({"result":"5"})", "Msg_pyysy"); }},
        {"too few", [&] { refused(R"({"result":"6"})", "Msg_pyybz"); }},
        {"leaving", [&] { goBack(); }},
    };
    for (const auto& [name, giveBack] : ways) {
        // A liquid dropped on the card's slot must not count: after the two real drags the tile
        // still shows 3 - 2 = 1.
        player.drag(tile(2), cardSlot());
        pour(2, 2);
        EXPECT_EQ(tile(2).text(), text("P_groom2") + "|X 1") << name;
        giveBack();
        EXPECT_EQ(held(2), 3) << name;
    }
    // The one poured as "another kind" came back too, when the next round poured kind 2 again.
    EXPECT_EQ(held(5), 1);
}

TEST_F(Training, FailuresSpendTheLiquidUpToTheTenthLevel) {
    hold({19}, {});
    holdLiquids({{4, 60}, {3, 1}});
    // Index 3 belongs to kind 4, so its training starts at level 7.
    arrange([](realm::Player& me) { me.cards.front().lifeTraining[3] = 7; });
    start();
    placeTrainee(19);
    int attempts = 0;
    // card refers to the live card, so its level can be compared before and after the press. The
    // limit of 60 equals the stock and ends the loop if the tenth level is never reached.
    for (const Card& card = *hero().deck[0]; card.trainingLevel(4) < 10 && attempts < 60; ++attempts) {
        const int level = card.trainingLevel(4);
        pour(4);
        pressTrain();
        acknowledge(card.trainingLevel(4) == level ? "Msg_pysb" : "L_pykpTips3");
    }
    // At one level for each success, three attempts lead from 7 to 10; more than three means that
    // at least one failed.
    EXPECT_GT(attempts, 3);
    EXPECT_TRUE(player.seesPicture("UPhp-lv3-off.png") && player.seesPicture("UPhp-lv2.png"));
    // At the tenth level a liquid is no longer taken, so the stock stays at 60 less the attempts.
    pour(4);
    EXPECT_EQ(held(4), 60 - attempts);
    expectRealmAgrees();
    EXPECT_EQ(held(4), 60 - attempts);
}

TEST_F(Training, ThePlacedCardIsInNeitherList) {
    hold({1, 40, 19}, {2, 3, 9, 4});
    startAtHome();
    borrow(31, 4);
    open("L_kppy");
    EXPECT_EQ(strip(), (Kinds{40, 19, 1}));
    placeTrainee(40);
    placeTrainee(1);
    // Kind 40 gave up the slot to kind 1 and went to the end of the row.
    EXPECT_EQ(strip(), (Kinds{19, 40}));
    player.tapText("L_kxdl");
    // The cards outside the deck, without kind 4, which is borrowed.
    EXPECT_EQ(strip(), (Kinds{9, 3, 2}));
    placeTrainee(3);
    carry(inStrip(2), liquidSlot());
    EXPECT_TRUE(player.sees(inStrip(2)));
    filter({});
    EXPECT_EQ(strip(), Kinds{2});
    player.tapText("L_zddl");
    // Kind 1 is back, since kind 3 from the other list took its place in the slot.
    EXPECT_EQ(strip(), (Kinds{40, 19, 1}));
    player.tap(cardSlot());
    EXPECT_TRUE(player.seesPicture("cards-003.png"));
}

class TrainingLesson : public GrowthTest, public testing::WithParamInterface<Size> {
protected:
    /// Drags from where the hand's fingertip starts to where it stops.
    void followTheHand() {
        player.untilPicture("click-1.png");
        // The offset from the picture's centre to the fingertip. The pattern matches whichever
        // picture of the hand is showing.
        const Point fingertip = support::fingertip(player.picture("click-*.png").node());
        const auto hand = [&] { return player.picture("click-*.png")->worldBounds().centre() + fingertip; };
        // The hand shows click-1.png where its way ends, so this is the target. Once it is more
        // than 20 away it has gone back to the start, and the drag runs from there.
        const Point to = hand();
        player.until([&] { return (hand() - to).length() > 20; });
        carry(hand(), to);
    }
};

TEST_P(TrainingLesson, TheHandLeadsToASuccessThatTheRealmRemembers) {
    player.setup.frame = GetParam();
    hold({19, 1, 2}, {});
    // One liquid of kind 1 has a chance of 100%, so the lesson's only press cannot fail.
    holdLiquids({{1, 1}});
    arrange([](realm::Player& me) { me.guided = false; });
    startAtLevel(12);
    tutorial::mark(tutorial::kTower);
    open("L_kppy");
    followTheHand();
    // The first drag placed one of the three cards; the second pours the liquid.
    ASSERT_EQ(strip().size(), 2u);
    followTheHand();
    ASSERT_TRUE(player.seesLabel(text("L_life") + ": + 2")) << player.screen();
    pressTrain();
    player.untilText("addHelpNum46");
    // The lesson's own text takes the place of the usual message of success.
    EXPECT_FALSE(player.seesText("L_pykpTips3"));
    EXPECT_TRUE(tutorial::done(tutorial::kTraining) && hero().guide == 1);
    expectRealmAgrees();
    EXPECT_EQ(hero().guide, 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, TrainingLesson, testing::ValuesIn(support::kFrames));

}  // namespace
}  // namespace game
