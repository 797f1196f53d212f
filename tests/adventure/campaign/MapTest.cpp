/*
 * Checks what the chapter map and its stage lists open, refuse and announce. After one plain
 * calculation of stars, the tests log in with a given progress, whose three numbers are the next
 * stage on each difficulty track. They then often change hero() directly, because the client
 * decides many refusals from that copy without asking the realm.
 */
#include "tests/adventure/campaign/CampaignTest.h"

namespace game {
namespace {

using ChapterMap = CampaignTest;
using StageList = CampaignTest;

TEST(ChapterStarsTest, AverageTheDifficultiesWon) {
    using Part = ChapterStars::Part;
    Chapter chapter;
    for (int number = 1; number <= 9; ++number) chapter.push_back({"", number});
    // Stages 3, 6 and 9 count here, and a stage is won once the track's number has passed it. {10,
    // 6, 3} has stage 3 won on the second track: (2 + 1 + 1) / 3 = 1 1/3. {10, 9, 3} adds stage 6,
    // and the resulting 1 2/3 shows as one and a half.
    const std::pair<Progress, ChapterStars> cases[] = {{{3, 3, 3}, {0, Part::None}},
                                                       {{10, 3, 3}, {1, Part::None}},
                                                       {{10, 6, 3}, {1, Part::Third}},
                                                       {{10, 9, 3}, {1, Part::Half}},
                                                       {{10, 12, 12}, {3, Part::None}}};
    for (const auto& [progress, stars] : cases) EXPECT_EQ(getBtnStar(chapter, progress), stars) << progress.normal;
    // Stage 1 alone gives nothing to average, so even a won chapter has no stars.
    EXPECT_EQ(getBtnStar({{"", 1}}, {10, 12, 12}), ChapterStars{});
}

TEST_F(ChapterMap, OpensOnlyWhatThePlayerHasReached) {
    startAtMenu({8, 3, 3});
    player.tapText("L_xlzz");
    acknowledge("Msg_tgsjmrhkf");
    player.tapText("L_bozz");
    EXPECT_TRUE(player.seesPicture("chapter-1.png"));
    // With stage 8 next, chapter 1 is done and chapter 2 is current, which leaves chapters 3 to 10
    // locked.
    EXPECT_EQ(player.count(player.picture("mapBN-lock.png")), 8);
    EXPECT_EQ(player.count(player.picture("mapBN-on-light2.png")), 1);

    // The third chapter is still locked: its caption does nothing.
    player.tapLabel(localName(loadPropertyList("MapBtn_1.plist")["Map_1"]["bigBtn_3"]));
    player.find<MapLayer>()->setButtonsActive(false, true);
    player.tapPicture("mapBN_on.png");
    EXPECT_FALSE(shows("StageTable"));
    player.find<MapLayer>()->setButtonsActive(true, true);
    player.tapPicture("mapBN_on.png");
    EXPECT_EQ(hero().chapter, 2);

    player.tap(stage(10));
    EXPECT_TRUE(shows("StageTable"));
    player.tapPicture("main-HUO-closeBN.png");
    EXPECT_FALSE(shows("showMapPointsLayer"));
}

TEST_F(ChapterMap, ItsCaptionsStandWholeBesideTheDifficultyPanelOrUnderIt) {
    inEachFrame([&] {
        startAtMap({8, 3, 3});
        openFirstChapter();
        player.tap(stage(3));
        player.wait(0.5);
        const Rect panel = player.picture("selectH-bg.png")->worldBounds();
        for (const Rect& caption : chapterCaptions()) {
            // Two opposite corners inside the panel prove that the whole caption is. A caption
            // that the panel cuts through fails both conditions.
            const bool under = panel.contains(caption.origin) && panel.contains(caption.at(1, 1));
            EXPECT_TRUE(under || !caption.intersects(panel));
        }
    });
}

TEST_F(ChapterMap, AnnouncesANewDeckSlotOnce) {
    // Must precede startAtMap(), which writes this level to the settings after the login.
    deckNoticeLevel = 25;
    startAtMap({8, 3, 3});
    EXPECT_TRUE(player.seesText("Msg_kcjs"));
    player.tapText("L_qx");
    home().addMapLayer();
    EXPECT_FALSE(player.seesText("Msg_kcjs"));

    // Level 10 has a tutorial step of its own: the way out is disabled, and confirming leads to
    // the deck.
    hero().level = 10;
    settings().setInt(tutorial::kDeckNoticeLevel, 5);
    tutorial::mark(tutorial::kDeckAtLevel10, false);
    home().addMapLayer();
    EXPECT_FALSE(player.text("L_qx").enabled());
    player.tapText("L_define");
    EXPECT_TRUE(shows("EditMyCard"));
}

TEST_F(StageList, DifficultiesOpenOneAfterAnother) {
    startAtMap({12, 9, 6});
    // A track opens for a stage once the track before it is won there. The second track stands at
    // 9, so stage 6 is won and open on hard, but stage 9 is not. Stage 12 is still unwon on the
    // first track. The last row fails by the player's level alone.
    const struct {
        int level, stage;
        bool normal, hard;
    } cases[] = {
        {30, 3, true, true}, {30, 6, true, true}, {30, 9, true, false}, {30, 12, false, false}, {6, 3, false, false}};
    for (const auto& each : cases) {
        hero().level = each.level;
        player.tapPicture(each.stage <= 6 ? "chapter-1.png" : "chapter-2.png");
        player.tap(stage(each.stage));
        player.wait(0.5);
        EXPECT_EQ(player.text("L_mxms").enabled(), each.normal) << each.stage;
        EXPECT_EQ(player.text("L_fkms").enabled(), each.hard) << each.stage;
        player.tapPicture("closeBN.png");
    }
}

TEST_F(StageList, TheTutorialsHandLiesOnTheStageThatItAsksFor) {
    inEachFrame([&] {
        startAtMap({1, 3, 3});
        tutorial::mark(tutorial::kFirstStageHint, false);
        tutorial::mark(tutorial::kSecondStageHint, false);
        for (const float height : {1.3f, 1.f}) {
            home().addMapLayer();
            openFirstChapter();
            EXPECT_FALSE(player.picture("main-HUO-closeBN.png").enabled());
            player.tap({visible().centre().x, height * visible().centre().y});
            // Advances the progress after the comparison, so that the second pass expects stage 2,
            // at the lower of the two heights.
            EXPECT_EQ(hero().chosenStage, hero().taskNum++);
        }
    });
}

TEST_F(StageList, RefusalsCloseTheListOrLeadOn) {
    makeVip(2);
    startAtMap({7, 6, 3});
    const struct {
        std::function<void(Hero&)> change;
        const char* message;
    } sweeps[] = {{[](Hero& me) { me.bagLimit = 0; }, "Msg_Map_Tips_6"},
                  {[](Hero& me) { me.stamina = 4; }, "L_tlbzTips"},
                  {[](Hero& me) { me.mapSweeps = me.mapSweepLimit; }, "Msg_Map_Tips_1"},
                  {[](Hero& me) { me.vipLevel = 10; }, "Msg_Map_Tips_7"},
                  {[](Hero& me) { me.vipLevel = 1; }, "Msg_M_tipsVIp2"}};
    // The changes pile up, as none is undone. Each row therefore also shows that its message takes
    // precedence over those above it, and the rows can't be reordered freely.
    for (const auto& [change, message] : sweeps) {
        change(hero());
        openFirstChapter();
        tapSweep(1);
        EXPECT_TRUE(player.seesText(message)) << message << player.screen();
        player.tapText("L_qx");
        EXPECT_FALSE(shows("showMapPointsLayer"));
    }
    EXPECT_EQ(realm.requestCount("Task_Raids_.php"), 0);

    // Stamina is still 4 from the sweeps. One extra point changes the message for stage 1, while
    // stage 3 keeps the plain one, which leads to the shop.
    hero().extraStamina = 1;
    openFirstChapter();
    player.tap(stage(1));
    EXPECT_TRUE(player.seesText("L_tlbzTips1"));
    player.tapText("L_qx");

    openFirstChapter();
    player.tap(stage(3));
    chooseDifficulty("L_ptms");
    acknowledge("L_tlbzTips");
    EXPECT_TRUE(shows("ShopLayer"));
}

TEST_F(StageList, TheSweepsUsedUpQuestionJoinsItsTextsAsTheyAreSpelled) {
    makeVip(2);
    startAtMap({7, 6, 3});
    hero().mapSweeps = hero().mapSweepLimit;
    openFirstChapter();
    tapSweep(1);
    // The parts are joined without added blanks, so any spacing must come from the texts
    // themselves.
    const std::string question = text("Msg_Map_Tips") + std::to_string(hero().mapSweeps) + text("Msg_Map_Tips_1");
    EXPECT_TRUE(player.seesLabel(question)) << player.screen();
}

TEST_F(StageList, ABossWonOnEveryTrackIsSwept) {
    makeVip(2);
    startAtMap({7, 9, 6});
    const auto sweepOnHard = [this](int number) {
        openFirstChapter();
        tapSweep(number);
        chooseDifficulty("L_fkms");
    };
    // The hard track stands at 6: stage 3 is won there and can be swept, stage 6 is not.
    sweepOnHard(6);
    acknowledge("Msg_Map_Tips_3");

    for (const auto& [code, message] : {std::pair(5, "Msg_Map_Tips_1"), {7, "L_tlbzTips"}}) {
        // Here the client finds no objection and the realm refuses. Its codes must lead to the
        // same messages as the client's own checks.
        realm.answerNext("Task_Raids_.php", format(R"({{"result":"{}"}})", code));
        sweepOnHard(3);
        acknowledge("Msg_Map_Tips_4");
        EXPECT_TRUE(player.seesText(message)) << player.screen();
        player.tapText("L_qx");
    }

    sweepOnHard(3);
    acknowledge("Msg_Map_Tips_4");
    player.until(player.ofClass("GameOver"));
    EXPECT_THAT(realm.lastBody("Task_Raids_.php"), testing::EndsWith("&task_id=3&task_type=3"));
    EXPECT_EQ(hero().stamina, 50);
    // The two refused sweeps have not been counted, just the one that the realm carried out.
    EXPECT_EQ(hero().mapSweeps, 1);
    arrange([](realm::Player& me) { EXPECT_EQ(me.gold(), hero().gold); });
}

TEST_F(StageList, TheRoadEndsAtStage91) {
    // With all 90 stages won, the next number has no battle behind it, so tapping it brings a
    // message.
    startAtMap({91, 3, 3});
    player.tapPicture("chapter-15.png");
    player.tap(stage(91));
    acknowledge("Msg_mkf");
    EXPECT_FALSE(shows("showMapPointsLayer"));
}

}  // namespace
}  // namespace game
