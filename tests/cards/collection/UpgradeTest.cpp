/*
 * Plays the upgrade screen from the first drag to the server's answer and the animation after it.
 * A test deals deck and bag, drags one card onto the target panel and others onto the tray, then
 * taps the button; it checks the preview, the cost, the request and the hero's cards and gold. The
 * test realm keeps its own state, which expectRealmAgrees compares with the game's, and its
 * replies can be forged, dropped or lost. The last test measures the target's lines against the
 * pixels of the panel's picture.
 */
#include "Classes/cards/upgrade/CardUpdate.h"
#include "Classes/cards/upgrade/TargetPanel.h"
#include "Classes/cards/upgrade/UpgradePreview.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "engine/backends/raster/Bitmap.h"
#include "engine/core/Files.h"
#include "engine/scene/Label.h"
#include "tests/cards/CardsTest.h"

namespace game {
namespace {

constexpr const char* kEndpoint = "cardUpgrade_.php";

class Upgrade : public CardsTest {
protected:
    void start(const std::vector<Held>& deck, const std::vector<Held>& bag) {
        hold(deck, bag);
        startAtHome();
        open("L_kpsj");
    }
    /// Card 19 of the deck is the target, and the bag's tab is open.
    void startWithTarget(const std::vector<Held>& bag) {
        start({19, 9}, bag);
        // The target is set before the tab changes, because card 19 lies in the deck and the strip
        // shows one tab at a time.
        target(19);
        player.tapText("L_kxdl");
    }
    void target(int kind) { carry(face(kind), player.picture("pick_bg.png")); }
    void feed(int kind) { carry(face(kind), player.picture("smallcards-bg.png")); }
    void upgrade() { tapRow("cardsLvUP-09"); }
};

TEST_F(Upgrade, FeedsCardsOfBagAndDeckAndCountsUp) {
    arrange([](realm::Player& me) { me.wear({me.equipment.front().id}); });
    startWithTarget({1, 2, kExperienceCard});
    feed(kExperienceCard);
    feed(1);
    player.tapText("L_zddl");
    feed(9);
    acknowledge("L_cpsjTips7");
    // 600 experience at 0.8 gold makes the cost of 480; +2 is the gain in levels, from 0 to 2.
    EXPECT_TRUE(player.seesLabel("600") && player.seesLabel("+2") && player.seesLabel("480")) << player.screen();

    const Ptr<Card> card = hero().deck.front();
    // Preview and life are taken before the upgrade, which uses up the materials and changes this
    // very card.
    const auto preview = UpgradePreview::of(*card, {hero().experienceCards[0], hero().bag[0], hero().deck[1]});
    const int life = card->hp;
    const int counters = realm.requestCount("day_award_num.php");
    upgrade();
    // The ids stand in the order of feeding, across both tabs, joined by an encoded comma.
    EXPECT_EQ(realm.lastBody(kEndpoint),
              format("cardId={}&cardIds={}%2C{}%2C{}&DeviceID=test", ids[19], ids[kExperienceCard], ids[1], ids[9]));
    EXPECT_EQ(realm.requestCount("day_award_num.php"), counters + 1);
    // Gold and card change as soon as the answer is in, while the animation still runs; the new
    // level shows on the screen later.
    EXPECT_EQ(hero().gold, kGold - 480);
    EXPECT_EQ(card->level, 2);
    // The preview gives a range for the gain in life, and the answer has to fall within it, both
    // ends included.
    EXPECT_THAT(card->hp - life, testing::AllOf(testing::Ge(preview.life.least), testing::Le(preview.life.most)));

    player.tap(face(19));
    EXPECT_FALSE(shows("CardInfo")) << "no touches during the animation";
    player.until(player.label(text("L_level") + "2"));
    EXPECT_TRUE(player.heard("Progress.mp3") && player.heard("Strengthen_cardUp.mp3"));
    EXPECT_TRUE(player.sees(player.label(std::to_string(card->hp)).in(face(19))));
    player.tap(face(19));
    EXPECT_TRUE(shows("CardInfo"));
    expectRealmAgrees();
}

TEST_F(Upgrade, NothingIsSentUntilTheAnimationHasEnded) {
    startWithTarget({1, kExperienceCard});
    feed(kExperienceCard);
    upgrade();
    // Both taps fall into the animation and must do nothing: the count stays at one request, and
    // card 1 is still in the strip afterwards.
    player.tapText("L_qxcl");
    upgrade();
    EXPECT_EQ(realm.requestCount(kEndpoint), 1);
    player.wait(4);
    EXPECT_EQ(strip(), Kinds{1});
    expectRealmAgrees();
}

TEST_F(Upgrade, PreviewStopsAtTheNeedAndAtTheHighestLevel) {
    startWithTarget({});
    const auto levels = [](int collected, const std::vector<const char*>& materials) {
        Card card("19");
        card.exp = collected;
        CardList cards;
        for (const char* kind : materials) cards.push_back(make<Card>(kind));
        return UpgradePreview::of(card, cards).levels;
    };
    // The first level needs 160 and card 1 gives 100: 59 + 100 falls one short, 60 + 100 reaches
    // it. Two cards of kind 155 stop at ten levels, the highest.
    EXPECT_EQ(levels(59, {"1"}), 0);
    EXPECT_EQ(levels(60, {"1"}), 1);
    EXPECT_EQ(levels(0, {"155", "155"}), 10);
}

TEST_F(Upgrade, TheCostIsCutOffAfterEachMaterialAsTheRealmCharges) {
    // Each gives 128 experience at 0.8 gold: 102.4 apiece, so 306 for three, where the whole would make 307.
    startWithTarget({{1, 1}, {2, 1}, {3, 1}});
    for (const int kind : {1, 2, 3}) feed(kind);
    EXPECT_TRUE(player.seesLabel("306")) << player.screen();

    // This changes the game's copy alone; the realm still holds kGold. One coin too few sends
    // nothing. The exact cost goes through, and the gold then becomes the realm's remainder
    // instead of 0.
    hero().gold = 305;
    upgrade();
    acknowledge("L_cpsjTips3");
    EXPECT_EQ(realm.requestCount(kEndpoint), 0);
    hero().gold = 306;
    upgrade();
    EXPECT_EQ(hero().gold, kGold - 306) << "the gold that the realm has left";
    expectRealmAgrees();
}

TEST_F(Upgrade, AGainWithoutALevelShowsAtOnce) {
    startWithTarget({1});
    feed(1);
    upgrade();
    // 100 of the 160 that the first level needs. No level is gained, so the figure is there
    // without a wait, and the pause after it shows that the level's sound does not come late.
    EXPECT_TRUE(player.seesLabel("100/160")) << player.screen();
    player.wait(4);
    EXPECT_FALSE(player.heard("Strengthen_cardUp.mp3"));
}

TEST_F(Upgrade, TheHighestLevelIsOfferedForSharing) {
    startWithTarget({kGreatExperienceCard, 1});
    feed(kGreatExperienceCard);
    player.tapText("L_jx");
    upgrade();
    player.until(player.label("Max"));
    EXPECT_TRUE(shows("WeiBoShareView"));
    player.tap(player.picture("main-HUO-closeBN.png").in(player.the<WeiBoShareView>()));
    EXPECT_FALSE(shows("WeiBoShareView"));
    // The same message comes twice: once after the share popup closes, and again for a card fed to
    // a target at the highest level, which goes back to the strip.
    acknowledge("L_cpsjTips6");
    feed(1);
    acknowledge("L_cpsjTips6");
    EXPECT_EQ(strip(), Kinds{1});
}

TEST_F(Upgrade, ExplainsWhatCannotBeDone) {
    start({19, {9, 10}}, {1, kExperienceCard});
    // The refusals follow the player's progress: no target, a target at level 10, an experience
    // card as target, no materials, and last too little gold. None of them may reach the server.
    upgrade();
    acknowledge("L_cpsjTips");
    feed(19);
    acknowledge("L_cpsjTips");
    target(9);
    acknowledge("L_cpsjTips6");
    player.tapText("L_kxdl");
    EXPECT_FALSE(player.text("L_qxcl").enabled()) << "there is no target";
    target(kExperienceCard);
    acknowledge("L_cpsjTips9");
    EXPECT_TRUE(player.seesPicture("cards-levelWait.png")) << "the level's hollow still waits for a target";
    target(1);
    EXPECT_FALSE(player.seesPicture("cards-levelWait.png")) << "no mark under the target's lines";
    upgrade();
    acknowledge("L_cpsjTips1");
    feed(kExperienceCard);
    hero().gold = 149;
    upgrade();
    acknowledge("L_cpsjTips3");
    EXPECT_EQ(realm.requestCount(kEndpoint), 0);
}

TEST_F(Upgrade, AsksBeforePreciousMaterials) {
    startWithTarget({31, {10, 5}, {20, 2, true}, {21, 4}});
    // Card 10 at level 5 raises a question, while card 21 at level 4 goes in without one.
    for (const auto& [kind, question] : {std::pair{31, "L_cpsjTips4"}, {10, "L_cpsjTips5"}, {20, "L_cpsjTips8"}}) {
        feed(kind);
        EXPECT_TRUE(player.seesText(question)) << kind;
        player.tapText("L_qx");
        player.wait(0.3);
        EXPECT_EQ(player.count(face(kind)), 1) << "it is back in the strip";
    }
    feed(21);
    EXPECT_EQ(strip(), (Kinds{31, 10, 20}));
    player.tapText("L_qxcl");
    // Taking all asks once for the whole lot: a single consent empties the strip of all three
    // precious cards.
    EXPECT_TRUE(player.seesText("L_cpsjTips4"));
    player.tapText("L_jx");
    EXPECT_EQ(strip(), Kinds{});
}

TEST_F(Upgrade, ChoicesCanBeTakenBack) {
    startWithTarget({1, 2, 3});
    feed(2);
    player.tapText("L_qxcl");
    EXPECT_TRUE(player.seesPicture("cardslvup-allPBN-1.png"));
    player.tapText("L_qxcl");
    EXPECT_EQ(strip(), (Kinds{1, 3})) << "what was chosen by hand stays chosen";

    // A material dropped on the target panel does not become the target; it goes back to its old
    // place between 1 and 3.
    player.drag(icon(2), player.picture("pick_bg.png"));
    EXPECT_EQ(strip(), (Kinds{1, 2, 3}));

    feed(1);
    // The target dropped on a strip card, and a strip card dropped at {1100, 300}, both go back to
    // where they came from.
    carry(face(19), face(2));
    carry(face(2), {1100, 300});
    EXPECT_TRUE(player.sees(face(19)) && player.sees(icon(1)) && player.sees(face(2)));
    target(3);
    EXPECT_EQ(strip(), (Kinds{1, 2})) << "a new target frees the materials";
    player.tapText("L_zddl");
    EXPECT_EQ(strip(), (Kinds{19, 9}));
}

TEST_F(Upgrade, ASecondFingerLeavesTheGestureUnderWay) {
    start({19, 9}, {});
    const Point from = support::Spot(face(19)).point();
    player.press(from);
    player.moveTo(from + Point(0, 24));
    // The second finger makes a full drag of its own, from card 9 to the tray, and lets go first.
    // The first finger's drag must still end with 19 as the target.
    player.press(face(9), 1);
    player.moveTo(player.picture("smallcards-bg.png"), 1);
    player.release(1);
    EXPECT_FALSE(shows("CardInfo") || shows("AlertBox")) << player.screen();
    player.moveTo(player.picture("pick_bg.png"));
    player.release();
    player.wait(0.25);
    EXPECT_EQ(strip(), Kinds{9});
}

TEST_F(Upgrade, SelectAllLeavesTheBorrowedSlotAlone) {
    startWithTarget({1, 2});
    borrow(40, 2);
    player.tapText("L_qxcl");
    upgrade();
    // The ampersand right after the id shows that card 1 is the whole list.
    EXPECT_THAT(realm.lastBody(kEndpoint), testing::HasSubstr("cardIds=" + ids[1] + "&"));
}

TEST_F(Upgrade, FailuresCostNothing) {
    startWithTarget({1});
    feed(1);
    const auto before = holdings();
    realm.answerNext(kEndpoint, R"({"result":"5"})");
    upgrade();
    acknowledge("B_jbbz");
    realm.dropNext(kEndpoint);
    upgrade();
    EXPECT_TRUE(shows("AlterBoxCallBack"));
    EXPECT_EQ(holdings(), before);

    // The box's button sends the upgrade again without the cards being chosen anew.
    player.tapPicture("Login-BN01.png");
    EXPECT_TRUE(hero().bag.empty());
    expectRealmAgrees();
}

TEST_F(Upgrade, ALostReplyIsMadeGoodByTheRetry) {
    startWithTarget({1});
    feed(1);
    realm.loseNextReply(kEndpoint);
    upgrade();
    player.tapPicture("Login-BN01.png");
    // 100 experience at 0.8 gold is 80, charged once in spite of the retry.
    EXPECT_EQ(hero().gold, kGold - 80);
    expectRealmAgrees();
}

TEST_F(Upgrade, AnEndedSessionLeadsToTheLogin) {
    startWithTarget({1});
    feed(1);
    realm.answerNext(kEndpoint, R"({"result":"4"})");
    upgrade();
    EXPECT_TRUE(shows("LoginScene") && player.sees(player.text("s_Tips2"))) << player.screen();
}

TEST_F(Upgrade, TheFilterLastsUntilTheTabChanges) {
    startWithTarget({2, 10, 1, kExperienceCard});
    filter({});
    // The default filter drops card 10. In the deck it leaves nothing, as 19 and 9 have three
    // stars and two; the change of tab then brings back all four cards of the bag.
    EXPECT_EQ(strip(), (Kinds{kExperienceCard, 1, 2}));
    player.tapText("L_zddl");
    filter({});
    EXPECT_EQ(strip(), Kinds{});
    player.tapText("L_kxdl");
    EXPECT_EQ(strip().size(), 4u);
}

TEST_F(Upgrade, ReportsTheStepsOfItsTutorial) {
    struct Guide : Ref, CardUpdateDelegate {
        void CardUp_Help_back(TutorialStep step) override { steps.push_back(static_cast<int>(step)); }
        std::vector<int> steps;
    };
    arrange([](realm::Player& me) { me.setLevel(6); });
    start({19}, {1, 2});
    const auto guide = make<Guide>();
    // The guide becomes the owner before the first drag, so that no step is missing from its list.
    player.find<CardUpdate>()->setOwner(guide);
    tutorial::mark(tutorial::kCardUpgrade, false);

    target(19);
    player.tapText("L_kxdl");
    // Taking all stays off during the lesson, although a target is set.
    EXPECT_FALSE(player.text("L_qxcl").enabled());
    feed(1);
    EXPECT_EQ(guide->steps, (std::vector{19, 20}));
    feed(2);
    upgrade();
    player.wait(3);
    // Step 0 takes the hand away for the length of the animation.
    EXPECT_EQ(guide->steps, (std::vector{19, 20, 21, 0, 22}));
}

// The panel's picture paints a dark hollow under the level's lines and one under the gains; the face stands right of
// them. Each line keeps some room in its hollow, and each hollow closes before the face begins. The level's first line
// starts where the rules put it, at the panel's top and in Russian at the screen's edge: there a point of room is all.
TEST_F(Upgrade, TheTargetsLinesStandInTheirHollowsInEveryLanguageAndFrame) {
    constexpr float kRoom = 3;
    constexpr float kRoomAtTheStart = 1;
    // Opaque and nearly black; a transparent pixel does not count, even if its colour is black.
    const auto isHollow = [](engine::Colour pixel) { return pixel.a > 240 && pixel.r + pixel.g + pixel.b <= 30; };
    const auto isRim = [](engine::Colour pixel) { return pixel.r > 40 && pixel.g > 30; };
    inEachFrame(
        [&] {
            hold({{40, 4}, 9}, {{19, 3, true}, 54, 102, 1, 46, 92, 65, kExperienceCard});
            startAtLevel(12);
            open("L_kpsj");
            target(40);
            player.tapText("L_kxdl");
            player.tapText("L_qxcl");
            // Taking all may raise the question about precious cards, and the materials go in only
            // after consent.
            if (player.sees(player.text("L_jx"))) player.tapText("L_jx");

            const engine::Bitmap picture = engine::readPng(engine::files::contentFolder() + "/download/" +
                                                           ServerList::getResourceFolder() + "/pick_bg.png");
            ASSERT_FALSE(picture.empty());
            const auto& panel = dynamic_cast<const TargetPanel&>(player.picture("pick_bg.png").node());
            ASSERT_NE(panel.face(), nullptr);
            const float faceLeft = panel.face()->worldBounds().left();
            const engine::Rect bounds = panel.worldBounds();
            // Finds the picture's pixel under a point of the world. Rows count from the top down
            // while the world's y rises, so y is flipped: a quarter of the way up a picture 200
            // pixels high is row 150. A point outside gives a transparent pixel, which is neither
            // hollow nor rim.
            const auto pixel = [&](Point world) {
                const int x = static_cast<int>((world.x - bounds.left()) / bounds.width() * picture.width);
                const int y = static_cast<int>((1 - (world.y - bounds.bottom()) / bounds.height()) * picture.height);
                const bool inside = x >= 0 && x < picture.width && y >= 0 && y < picture.height;
                return inside ? picture.at(x, y) : engine::Colour{0, 0, 0, 0};
            };
            for (const Ptr<engine::Node>& child : panel.children()) {
                const auto* label = dynamic_cast<const engine::Label*>(child.get());
                if (!label || label->text().empty()) continue;
                const engine::Rect lines = label->toWorldTransform().apply(label->linesBounds());
                // Point by point over the lines and the room that they keep around them.
                const engine::Rect kept(lines.left() - kRoomAtTheStart, lines.bottom() - kRoom,
                                        lines.width() + kRoomAtTheStart + kRoom,
                                        lines.height() + kRoom + kRoomAtTheStart);
                // Lines of 100 by 20 points are checked over 104 by 24, one point apart: one more
                // at the left and the top, three more at the right and the bottom.
                for (int row = 0; row <= static_cast<int>(kept.height()); ++row) {
                    for (int column = 0; column <= static_cast<int>(kept.width()); ++column) {
                        const Point spot = kept.origin + Point(column, row);
                        ASSERT_TRUE(isHollow(pixel(spot)))
                            << "\"" << label->text() << "\" comes too near its hollow's rim at "
                            << spot.x - bounds.left() << ", " << spot.y - bounds.bottom();
                    }
                }
                bool closes = false;
                // Walks right from the end of the lines at half their height, up to the first rim
                // pixel or the face. Coming to the face first is the failure.
                for (int step = 0; lines.right() + step < faceLeft && !closes; ++step) {
                    closes = isRim(pixel({lines.right() + step, lines.centre().y}));
                }
                EXPECT_TRUE(closes) << "the hollow under \"" << label->text() << "\" runs on under the face";
            }
        },
        {"US", "CN", "TW", "DE", "RU"});
}

}  // namespace
}  // namespace game
