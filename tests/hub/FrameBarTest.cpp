/*
 * Plays the game against a realm and checks the bar that frames its screens: the column of rows,
 * the gem and chat buttons, the chat box and the strip for broadcasts. A test usually starts at
 * home, puts its own listener in place of the bar's owner and rebuilds the bar for a screen. Taps
 * then come back as text instead of changing the scene. Chat and broadcasts take the longer way,
 * through the realm and back to the bar, so those tests let game time pass before they look.
 */
#include "Classes/foundation/net/SocktChat.h"
#include "realm/core/World.h"
#include "tests/hub/HubTest.h"
#include "tests/support/PointingHand.h"
#include "tests/support/Sight.h"

namespace game {
namespace {

/// Stands in for the bar's owner, and notes what it is told.
struct Listener : Ref, SceneFrameViewLayerDeletage {
    void SceneFrameBrHandle(FrameTag tag) override { heard += format("tag {};", static_cast<int>(tag)); }
    void BackLayer(SceneType top) override { heard += format("back {};", static_cast<int>(top)); }
    void GoShopLayer() override { heard += "shop;"; }
    std::string heard;
};

class FrameBarTest : public HubTest {
protected:
    void startWith(SceneType screen) {
        startAtHome();
        // From here on the bar tells the listener of its taps. The rebuild that follows lays out
        // the rows for the wanted screen.
        bar().reSetDelegate(listener);
        bar().freshenBtStaue(screen, true, true, false);
    }
    // Empties the notes while reading them, so each check covers only what came since the last
    // one.
    std::string heard() { return std::exchange(listener->heard, {}); }
    void say(std::string_view words) {
        ASSERT_TRUE(SocktChat::share().sendInfoToServer(ChatPacket::PublicChat, words, -1, "0"));
        player.wait(2.1);
    }

    Ptr<Listener> listener = make<Listener>();
};

TEST_F(FrameBarTest, RowsReportTheirTagAndOnlyTheBackRowPopsTheStack) {
    startWith(SceneType::ChapterMap);
    // Three presses on a stack of two go one past its end. The last must still report, and gives
    // 0.
    hero().screenStack = {SceneType::ChapterMap, SceneType::Shop};
    player.forgetSounds();
    tapRow("cards-03");
    EXPECT_TRUE(player.heard("Button.wav"));
    for (int press = 0; press < 3; ++press) goBack();
    player.tapPicture("gem_BN.png");
    EXPECT_EQ(heard(), "tag 3;back 7;back 0;back 0;shop;");

    hero().screenStack = {SceneType::Ladder};
    // Here the back row reports a tag like the other rows, and the stack has to stay as it was.
    bar().freshenBtStaue(SceneType::LadderRanking, false, false, true);
    goBack();
    EXPECT_EQ(heard(), "tag 19;");
    EXPECT_EQ(hero().screenStack, Stack{SceneType::Ladder});
}

TEST_F(FrameBarTest, ARowIsGreyUnderTheFinger) {
    startWith(SceneType::Home);
    player.press(row("map-02"));
    EXPECT_EQ(row("map-02")->colour(), colour::pressed);
    player.release();
    EXPECT_EQ(row("map-02")->colour(), colour::white);
}

TEST_F(FrameBarTest, TheTutorialsRestrictionLeavesOneRowAndSurvivesARebuild) {
    startWith(SceneType::Home);
    // Only the row with tag 3 may answer. The rebuild on the next line must not lift this, and
    // neither dragging nor the chat button may work meanwhile.
    bar().refreshTouch(true, 3);
    bar().freshenBtStaue(SceneType::ChapterMap, true, true, false);
    const Point before = row("equip-01").centre();
    player.drag(row("equip-01"), before + Point(0, 150));
    EXPECT_EQ(row("equip-01").centre(), before);
    EXPECT_FALSE(player.picture("main-BN-talk.png").enabled());
    for (const char* art : {"buycards-16", "equip-01", "cards-03"}) player.tap(row(art));
    EXPECT_EQ(heard(), "tag 3;");

    // With 0 no row is left, so the next tap goes unheard.
    bar().refreshTouch(true, 0);
    player.tap(row("cards-03"));
    // The gem button has a lock of its own: lifting the tutorial's restriction must not unlock it,
    // hence no "shop;" below.
    bar().setGemButtonEnabled(false);
    bar().refreshTouch(false, 0);
    player.tapPicture("gem_BN.png");
    player.tap(row("equip-01"));
    EXPECT_EQ(heard(), "tag 1;");
    EXPECT_TRUE(player.picture("main-BN-talk.png").enabled());
}

class PointingTest : public FrameBarTest, public testing::WithParamInterface<Size> {};

/// Where the caption under a row's picture is drawn, in world points.
Rect captionOf(const Node& row) {
    for (const Ptr<Node>& child : row.children()) {
        // Looks only at direct children and takes the first label; a row without one gives an
        // empty rectangle.
        if (const auto* caption = dynamic_cast<const Label*>(child.get()))
            return caption->toWorldTransform().apply(caption->linesBounds());
    }
    return {};
}

TEST_P(PointingTest, TheFingertipLandsInItsRowClearOfItsCaptionAndAllFourRowsShow) {
    // The frame size must be set before the game starts, because the layout is built for it.
    player.setup.frame = GetParam();
    startWith(SceneType::ChapterMap);
    const Point fingertip = support::fingertip(*sprite("Lclick-0.png"));
    // The ring round the fingertip.
    constexpr float kRing = 17;
    int index = 0;
    for (const char* art : {"buycards-16", "equip-01", "cards-03"}) {
        const Point point = bar().getBtnPoint(index++);
        const Rect bounds = row(art)->worldBounds();
        EXPECT_NEAR(point.x, bounds.left(), 1) << art;
        // The point given by the bar is where the hand's picture goes; adding the fingertip's
        // place within the picture gives the spot it points at.
        const Point tip = point + fingertip;
        EXPECT_TRUE(bounds.contains(tip)) << art << " at " << point.y;
        // A caption as wide as the column leaves no room beside it, as some German and Russian ones do.
        const Rect caption = captionOf(*row(art).find());
        // A ring of radius 17 needs 2 * 17 = 34 units between the row's edge and the caption. With
        // less, the check below could not hold.
        if (caption.left() - bounds.left() < 2 * kRing) continue;
        // Clamping gives the caption's point closest to the fingertip. For a tip 20 to the left at
        // the same height this is on the left edge, at distance 20, which passes.
        const Point nearest{std::clamp(tip.x, caption.left(), caption.right()),
                            std::clamp(tip.y, caption.bottom(), caption.top())};
        EXPECT_GT((tip - nearest).length(), kRing)
            << art << "'s caption lies under the fingertip at " << tip.x << "," << tip.y;
    }
    EXPECT_EQ(bar().getBtnPoint(4), Point());
    // The back row is the fourth and lowest, so if its lower edge is on the screen, the column
    // fits without scrolling.
    EXPECT_GE(row("back-14")->worldBounds().bottom(), visible().bottom());
}

TEST_P(PointingTest, AHandKeepsItsFingertipWhilePressed) {
    player.setup.frame = GetParam();
    startWith(SceneType::ChapterMap);
    for (const char* hand : {"click", "Lclick"}) {
        const Point up = support::fingertip(*sprite(format("{}-0.png", hand)));
        const Point pressed = support::fingertip(*sprite(format("{}-1.png", hand)));
        // The two pictures of a hand replace each other when it presses, and a larger shift would
        // make the fingertip seem to jump.
        EXPECT_LT((up - pressed).length(), 1.5f) << hand << ": " << up.x << "," << up.y;
    }
}

// Runs every PointingTest once for each frame size in the list.
INSTANTIATE_TEST_SUITE_P(Frames, PointingTest, testing::ValuesIn(support::kFrames));

TEST_F(FrameBarTest, BadgesShowFromTheNextRebuild) {
    startWith(SceneType::Friends);
    // A query, not a fixed result: it is looked up again at each use, so it also finds badges made
    // by a later rebuild.
    const auto badges = player.picture("WNUMbar.png");
    bar().refreshNewEmail(true, false, false);
    EXPECT_EQ(badges.count(), 0);
    bar().freshenBtStaue(SceneType::Friends, true, true, false);
    EXPECT_EQ(badges.count(), 1);
    EXPECT_TRUE(player.sees(badges.in(row("CMSG-30"))));

    hero().event = true;
    bar().freshenBtStaue(SceneType::Home, true, true, false);
    EXPECT_TRUE(player.sees(badges.in(row("friends-05"))));
}

TEST_F(FrameBarTest, TheNewestBarInUseIsPublished) {
    startAtHome();
    SceneFrameViewLayer* first = &bar();
    const auto second = SceneFrameViewLayer::create();
    // Once initialised, the second bar takes over what bar() returns. Removing it must hand the
    // place back to the first, which is still there.
    home().add(second)->initView(listener, SceneType::Shop);
    EXPECT_EQ(&bar(), second.get());
    second->removeFromParent();
    EXPECT_EQ(&bar(), first);
}

TEST_F(FrameBarTest, TheChatButtonLinksFirstWhenTheSocketIsClosed) {
    startAtHome();
    SocktChat::share().closeSocket();
    player.tapPicture("main-BN-talk.png");
    EXPECT_FALSE(shows("ChatLayer"));
    // The first tap only began to link. The chat can open once the server has accepted the player,
    // so the second tap waits for that.
    player.until([] { return SocktChat::share().getAuthorization(); });
    player.tapPicture("main-BN-talk.png");
    EXPECT_TRUE(shows("ChatLayer"));
    bar().revmoveChatLayer();
    EXPECT_FALSE(shows("ChatLayer"));
}

TEST_F(FrameBarTest, TheBoxKeepsTheTwoLatestDifferentLines) {
    startAtHome();
    // The repeated line must neither show twice nor push "one" out; only "three" does that.
    for (const char* words : {"one", "two", "two"}) say(words);
    EXPECT_TRUE(player.seesLabel("one"));
    EXPECT_EQ(player.count(player.label("two")), 1);
    say("three");
    EXPECT_FALSE(player.seesLabel("one"));
    EXPECT_TRUE(player.seesLabel("two") && player.seesLabel("three"));

    bar().freshenBtStaue(SceneType::Shop, false, false, false);
    // A line that arrives while the box is hidden must not bring it back.
    say("four");
    EXPECT_FALSE(player.seesPicture("main-talkBG.png"));
    EXPECT_FALSE(player.seesPicture("main-BN-talk.png"));
}

TEST_F(FrameBarTest, BroadcastsRunOnceEachAndInOrder) {
    startAtHome();
    realm.transact([](realm::World& world) {
        // An announcement without segments has nothing to show and must not hold up those behind
        // it.
        world.chat.announce("no segments");
        world.chat.announce({{"bai_1", "first"}});
        world.chat.announce({{"bai_1", "second"}});
    });
    say("hello");  // Its echo comes after the broadcasts.
    player.until(player.label("first"), 5);
    // The second broadcast waits its turn, so there is one strip, not two.
    EXPECT_EQ(player.count(player.picture("post-bg.png")), 1);
    EXPECT_TRUE(player.seesLabel("hello"));
    player.until(player.label("second"), 16);
    EXPECT_FALSE(player.seesLabel("first"));
    player.untilGone(player.picture("post-bg.png"), 14);

    // Coming home again builds a new bar, which must not repeat broadcasts already shown.
    enterFrom(backScene::kHome);
    player.wait(2.1);
    EXPECT_FALSE(player.seesPicture("post-bg.png"));
}

// The strip ends before the head plate and the column, so the words that run across it must not be seen beyond it.
TEST_F(FrameBarTest, ABroadcastIsSeenOnlyOnItsStrip) {
    startAtHome();
    realm.transact([](realm::World& world) { world.chat.announce({{"bai_1", "a broadcast long enough to be seen"}}); });
    player.until(player.label("a broadcast long enough to be seen"), 5);
    const engine::Rect strip = player.picture("post-bg.png")->worldBounds();
    EXPECT_LE(strip.right(), player.picture("R-BNBG.png")->worldBounds().left());
    // Looks once a second while the words cross. When no part is visible there is nothing to
    // compare; otherwise half a unit is allowed at either end for rounding.
    for (int second = 0; second < 12; ++second) {
        const auto shown = support::shownPart(player.label("a broadcast long enough to be seen").node());
        if (shown) {
            EXPECT_GE(shown->left(), strip.left() - 0.5f) << second;
            EXPECT_LE(shown->right(), strip.right() + 0.5f) << second;
        }
        player.wait(1);
    }
}

}  // namespace
}  // namespace game
