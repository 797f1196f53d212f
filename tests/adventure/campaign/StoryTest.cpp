/*
 * Checks the campaign's story, from the cutting of a typed line up to whole stages with dialogue
 * and battle. The first tests build TypedText and Mission directly. The later ones steer a
 * simulated player: they start at home or on the map, open the dialogue, wait for a picture, label
 * or scene, and compare the screen with the mission's own data. A prepared server reply, a frame
 * size or a level must be in place before the step that uses it.
 */
#include "Classes/foundation/model/Enemy.h"
#include "engine/core/PropertyList.h"
#include "engine/scene/Label.h"
#include "tests/adventure/campaign/CampaignTest.h"

namespace game {
namespace {

using Story = CampaignTest;
using Type = MissionInfo::Type;

TEST(TypedText, KeepsItsPaceAndShowsWholeCharacters) {
    // The text has six characters in nine bytes, so a length of 6 means that letters, comma, space
    // and exclamation mark count one each. The first three, "Да,", take five bytes.
    const TypedText russian("Да, я!", Language::Russian);
    EXPECT_EQ(russian.getContentLength(), 6);
    EXPECT_EQ(russian.getContentByLength(3), "Да,");

    // Both steps overshoot: three bytes for a two-byte letter, and two for a question mark.
    const TypedText german("äöü", Language::German);
    // Six bytes at three a step make two steps. The first step would end inside the ö, so the cut
    // falls back to the whole ä, and the second reaches the end.
    EXPECT_EQ(german.getContentLength(), 2);
    EXPECT_EQ(german.getContentByLength(1), "ä");
    EXPECT_EQ(german.getContentByLength(2), "äöü");
    // Two bytes from the start would take the question mark and half of the д, so the mark stands
    // alone.
    EXPECT_EQ(TypedText("?да", Language::Russian).getContentByLength(1), "?");
}

TEST_F(Story, AMissionResumesBehindItsBattleAndStaysAtItsEnd) {
    // The outer array holds one list of steps per mission, counted from 1: mission 1 is the empty
    // list and mission 2 the one with the steps.
    const Json script = *Json::parse(R"([[], [{"type": "1", "description": "before"}, {"type": "3", "name": "Orc"},
        {"type": "2", "talk": "after", "isleft": "true"}, {"type": "7"}, {"type": "1"}]])");
    Mission first(script);
    // Before a mission is chosen there is nothing to step through, so getNext answers End; a
    // number beyond the script, here 3 of 2, does the same.
    EXPECT_EQ(first.getNext().type, Type::End);
    EXPECT_EQ(first.getMission(3).type, Type::End);
    EXPECT_EQ(first.getMission(2).talk, "before");
    EXPECT_EQ(first.getNext().name, "Orc");

    Mission second(script);
    // getMission2 enters the mission behind its battle, at "after", where getMission would begin
    // again with "before".
    const MissionInfo& step = second.getMission2(2);
    EXPECT_TRUE(step.talk == "after" && step.isleft);
    // Type "7" reads as End. The second call must stay there and not move on to the "1" that
    // follows it.
    EXPECT_EQ(second.getNext().type, Type::End);
    EXPECT_EQ(second.getNext().type, Type::End);
}

TEST_F(Story, EveryStageHasOneBattleAndItsPicturesInEveryLanguage) {
    player.start();
    for (const char* suffix : {"", "_TaiWan", "_English", "_De", "_Ru"}) {
        const Json script = loadPropertyList(format("MapMission_1{}.plist", suffix));
        // A wrong count ends the test at once, because the loop below takes its number of stages
        // from the script.
        ASSERT_EQ(script.size(), 91) << suffix;
        Mission mission(script);
        for (int stage = 0; stage < script.size(); ++stage) {
            int battles = 0;
            // The reference stays bound to the mission's current step, which getNext refills. The
            // loop below relies on this: it calls getNext without assigning the result, and a copy
            // would never reach End.
            const MissionInfo& step = mission.getMission(stage + 1);
            EXPECT_NE(step.type, Type::Battle) << stage;
            for (; step.type != Type::End; mission.getNext()) {
                const bool battle = step.type == Type::Battle;
                battles += battle;
                // A battle needs the name of its enemy, any other step a line to say.
                EXPECT_NE(battle ? step.name : step.talk, "") << stage;
                // The size is dropped; the call is there to have the picture looked up. Speakers
                // on the right are left out.
                if (battle || step.isleft) pictureSize(step.picture);
                if (battle) pictureSize(format("battleM_{}.png", step.attackScene));
            }
            // Index 0 is mission 1, which is talk alone. From index 1 on, a second battle would
            // fail as much as a missing one.
            EXPECT_EQ(battles, stage == 0 ? 0 : 1) << stage;
        }
    }
}

TEST_F(Story, ThePrologueLeadsIntoTheScriptedBattle) {
    beNewcomer();
    startAtHome();
    const std::string first = storySteps(1).front().talk;
    player.wait(1);
    // Typed so far, a part of the line.
    const std::string typed = player.ofClass("DialogueNpc").text();
    // The two size checks give the prefix check its meaning: an empty text is a prefix of
    // anything, and a complete line would not show that typing was under way.
    EXPECT_TRUE(!typed.empty() && typed.size() < first.size() && first.starts_with(typed)) << typed;
    // The first tap completes the line, and the second replaces it.
    tapDialogue();
    player.wait(0.2);
    EXPECT_TRUE(player.sees(player.labelContaining(first)));
    tapDialogue();
    EXPECT_FALSE(player.sees(player.labelContaining(first)));

    readDialogue();
    player.until<GameScene>();
    EXPECT_TRUE(GameScene::_isHelpAtion);
    // The scripted battle opens without asking the server for a stage.
    EXPECT_EQ(realm.requestCount("downloadtask.php"), 0);
}

TEST_F(Story, ThePrologueLeavesTheMapsCaptionsWholeAboveItsBox) {
    // The narrow frame's box is the taller on the map.
    player.setup.frame = Size(1024, 768);
    beNewcomer();
    startAtHome();
    player.wait(1);
    const float top = player.picture("TALKtextBG.png")->worldBounds().top();
    // World y grows upwards, so a caption is clear of the box when its lower edge is at or above
    // the box's top.
    for (const Rect& caption : chapterCaptions()) EXPECT_GE(caption.bottom(), top);
}

TEST_F(Story, AStageIsReadFoughtAndRewardedAndTheStoryGoesOn) {
    startAtMap({2, 3, 3});
    openFirstChapter();
    player.tap(stage(2));
    player.untilPicture("npc-maren.png");
    EXPECT_EQ(player.ofClass("DialogueNpc")->tag(), 1023);
    readDialogue();
    player.until<GameScene>();
    // Stage 2 belongs to mission 3, since mission 1 is the prologue. The pair holds the mission's
    // battle and the line that follows it.
    const auto [battle, after] = battleAndAfter(3);
    EXPECT_EQ(enemy().name, battle.name);
    EXPECT_TRUE(player.seesPicture("battleM_1.png"));

    // The button can be on screen while still disabled, so its state is polled before the tap.
    player.until([this] { return player.text("L_zdzd").enabled(); });
    player.tapText("L_zdzd");
    player.until(player.ofClass("GameOver"), 300);
    // Progress has already moved on when the result appears, before the way back to the map.
    EXPECT_EQ(hero().taskNum, 3);
    goBack();
    player.until(player.labelContaining(after.talk));
    readDialogue();
    EXPECT_TRUE(player.seesPicture("mapBOSSBN_on.png")) << player.screen();
    // The story's host stays, emptied and deaf, beneath the stage list that opens after it.
    const std::vector<engine::Node*> lists = player.ofClass("showMapPointsLayer").all();
    // A wrong count must end the test here, because front() on an empty vector is undefined.
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_TRUE(lists.front()->children().empty());
    EXPECT_FALSE(director().touches().contains(lists.front()));
    player.tapPicture("main-HUO-closeBN.png");
    EXPECT_TRUE(player.sees(player.ofClass("MapLayer"))) << player.screen();
}

TEST_F(Story, TheDialogueStaysBelowTheSideBarsCardsButton) {
    inEachFrame([&] {
        startAtMap({2, 3, 3});
        openFirstChapter();
        player.tap(stage(2));
        player.untilPicture("npc-maren.png");
        player.wait(0.3);
        const float top = player.picture("TALKtextBG.png")->worldBounds().top();
        // The caption stands below its button: above the box, it has the whole button above it too.
        const Rect caption = player.text("L_cards")->worldBounds();
        EXPECT_GE(caption.bottom(), top);
        // The speaker's portrait rises no higher than the box, where it would cover the map's captions.
        EXPECT_LE(player.picture("npc-maren.png")->worldBounds().top(), top);
    });
}

// The arrow that invites a tap keeps its place in the box, so a line that reaches across it stands above it.
TEST_F(Story, NoLineRunsIntoTheArrowThatInvitesATapInAnyLanguageOrFrame) {
    // The arrow alternates between two pictures, so either may be on screen at the moment of the
    // check.
    const auto arrow = [this] {
        for (const char* frame : {"button_up_0.png", "button_up_1.png"}) {
            if (player.seesPicture(frame)) return player.picture(frame)->worldBounds();
        }
        // There is no rectangle to return here, and a made-up one could let the overlap check pass
        // unnoticed.
        throw support::Stuck("no arrow");
    };
    const auto rows = [this] {
        // Measures the lines of text rather than the node around them, and brings them into world
        // coordinates, the same space as the arrow's bounds. The cast to a reference throws if the
        // node is not a Label.
        const auto& line =
            dynamic_cast<const engine::Label&>(player.ofClass("Label").in(player.the<DialogueNpc>()).node());
        return line.toWorldTransform().apply(line.linesBounds());
    };
    inEachFrame(
        [&] {
            startAtMap({1, 3, 3});
            openFirstChapter();
            player.tap(stage(1));
            // The stage's first line is Maren's, on the left, and the second the player's, on the right.
            for (const char* speaker : {"Maren", "the player"}) {
                player.until(player.the<DialogueNpc>());
                // A line still being typed covers less room than the finished one, so it is
                // completed before it is measured.
                completeLine();
                EXPECT_FALSE(rows().intersects(arrow())) << speaker << ": " << player.ofClass("DialogueNpc").text();
                tapDialogue();
            }
        },
        {"US", "CN", "TW", "DE", "RU"});
}

TEST_F(Story, ATapWhileALineIsTypedShowsItWholeAndTheNextTapGoesOn) {
    startAtMap({2, 3, 3});
    openFirstChapter();
    player.tap(stage(2));
    player.untilPicture("npc-maren.png");
    const support::Query line = player.ofClass("DialogueNpc");
    // Short enough that the line is still being typed, so the next tap completes it instead of
    // leaving it.
    player.wait(0.25);
    const std::string typed = line.text();
    tapDialogue();
    player.wait(0.15);
    const std::string whole = line.text();
    // More than three new bytes are asked for, so that a letter typed during the short wait does
    // not pass for a completed line: after 10 bytes, at least 14 must show.
    EXPECT_GT(whole.size(), typed.size() + 3);
    EXPECT_TRUE(whole.starts_with(typed)) << typed << " / " << whole;
    player.wait(2);
    // Nothing is added in two more seconds, so the text seen after the tap was the whole line.
    EXPECT_EQ(line.text(), whole);
    EXPECT_EQ(realm.requestCount("downloadtask.php"), 0);

    // The stage's one line leads into its battle.
    tapDialogue();
    // The request goes out with the tap itself; no wait stands between them.
    EXPECT_EQ(realm.requestCount("downloadtask.php"), 1);
    player.until<GameScene>();
}

TEST_F(Story, TheDeckSlotNoticeWaitsForTheStoryToEnd) {
    deckNoticeLevel = 15;
    arrange([](realm::Player& me) { me.setLevel(20); });
    startAtMap({2, 3, 3});
    player.tapText("L_qx");
    // Dismissing the notice stores the player's level, 20. Writing 15 back makes the notice due
    // again for the rest of the test.
    settings().setInt(tutorial::kDeckNoticeLevel, deckNoticeLevel);
    openFirstChapter();
    player.tap(stage(2));
    player.untilPicture("npc-maren.png");
    readDialogue();
    player.until<GameScene>();
    player.until([this] { return player.text("L_zdzd").enabled(); });
    player.tapText("L_zdzd");
    player.until(player.ofClass("GameOver"), 300);
    goBack();
    player.until(player.labelContaining(battleAndAfter(3).second.talk));
    // The story's line is on screen now, and the notice has to stay away until it has been read.
    EXPECT_FALSE(player.seesText("Msg_kcjs"));
    readDialogue();
    player.tapText("L_qx");
    EXPECT_FALSE(player.seesText("Msg_kcjs"));
    EXPECT_EQ(settings().getInt(tutorial::kDeckNoticeLevel), 20);
}

TEST_F(Story, AWonStageSkipsItsLinesAndSurvivesTheServersFaults) {
    startAtMap({7, 6, 3});
    openFirstChapter();
    // A prepared answer serves one request, so the later tap on stage 6 needs its own.
    realm.answerNext("downloadtask.php", R"({"result":"5"})");
    player.tap(stage(1));
    acknowledge("s_Tips3");

    realm.answerNext("downloadtask.php", R"({"result":"3"})");
    player.tap(stage(6));
    chooseDifficulty("L_mxms");
    EXPECT_FALSE(player.seesPicture("TALKtextBG.png"));
    // This fault only delays the battle: once the message is acknowledged, the scene still opens.
    acknowledge("F_wlbgl_cs");
    player.until<GameScene>();
    EXPECT_THAT(realm.lastBody("downloadtask.php"), testing::StartsWith("missionId=6&missionType=2&"));
    // Both flags have to be false: the harder battle is not the normal one, and no story runs for
    // a stage already won.
    EXPECT_FALSE(GameScene::_isNormal || hero().storyRunning);
    EXPECT_EQ(GameScene::_pointsType, 2);
}

}  // namespace
}  // namespace game
