// Each lesson is played by the hand alone, so a hand that misses its mark fails the walk.
#include "Classes/adventure/tower/ChallengeLayer.h"
#include "Classes/battle/result/GameOver.h"
#include "Classes/battle/scene/GameLayer.h"
#include "tests/hub/TutorialTest.h"

namespace game {
namespace {

class TutorialGallery : public TutorialTest {
protected:
    /// From the stage list, through the story.
    void enterBattle() {
        followHand();
        // The condition itself taps on each check, so a story of whatever length is clicked
        // through until the battle scene stands.
        player.until([this] {
            player.tap(visible().centre());
            return shows("GameScene");
        });
    }

    /// Both battles end on the same tip, so each names its shots by its own number.
    void followTip(int battle, const char* key) {
        player.untilText(key);
        player.wait(8);  // The opponent's turn may still be playing.
        // Battle 1 with "HelpSuoM" gives the shot "tutorial-battle1-HelpSuoM".
        followHand(format("tutorial-battle{}-{}", battle, key));
    }

    // Holds the end of a lesson to three things: no hand, no tip picture, and a back button that
    // leaves the map again.
    void expectFreeOnTheMap() {
        player.wait(0.5);
        EXPECT_TRUE(shows("MapLayer")) << player.screen();
        EXPECT_FALSE(support::seesHand(player) || player.seesPicture("NF-*"));
        goBack();
        EXPECT_FALSE(shows("MapLayer"));
    }
};

TEST_F(TutorialGallery, FirstBattle) {
    // The change runs after reach has set the next stage to level + 1, so it overrides that 2 with
    // 1 and the very first stage is still to be fought.
    reach(1, [](realm::Player& me) { me.nextStage[0] = 1; });
    followHand();
    enterBattle();
    for (const char* tip : {"HelpAttak", "HelpSuoM", "HelpHelpOver", "HelpGoAttak"}) followTip(1, tip);
    EXPECT_TRUE(tutorial::done(tutorial::kFirstBattle));
}

TEST_F(TutorialGallery, SecondBattle) {
    reach(1);
    // These flags stand for the lessons before the second battle. Marked by hand, they let the
    // test enter the battle without playing through them.
    for (const auto flag : {tutorial::kFirstStageHint, tutorial::kFirstBattle, tutorial::kDeckAtLevel1}) {
        tutorial::mark(flag);
    }
    hero().chapter = 1;
    enterFrom(backScene::kStageBattle);
    enterBattle();
    for (const char* tip : {"HlePmyHero", "HelpGoAttak"}) followTip(2, tip);
    // The flag may be set some time after the last hand was followed, so it is waited for instead
    // of checked at once.
    player.until([] { return tutorial::done(tutorial::kSecondBattle); });
}

TEST_F(TutorialGallery, Level1Deck) {
    reach(1);
    tutorial::mark(tutorial::kFirstStageHint);
    followHand("tutorial-1-cards");
    followHand("tutorial-1-menu");
    followHand("tutorial-1-deck");
    followHand("tutorial-1-back");
    EXPECT_EQ(hero().deck.size(), 3U);
    player.untilText("addHelpNum3");
    player.shot("tutorial-1-stage");
    followHand("tutorial-1-chapter");
    EXPECT_TRUE(shows("showMapPointsLayer"));
    followHand("tutorial-1-list");
    player.wait(0.5);
    EXPECT_FALSE(support::seesHand(player)) << player.screen();
}

TEST_F(TutorialGallery, Level2Awards) {
    // Reaching level 2 also sets the next stage to 3, the pair for which the awards lesson is due.
    reach(2);
    followHand("tutorial-2-awards");
    EXPECT_TRUE(shows("NewAwardLayer"));
}

TEST_F(TutorialGallery, Level3Deck) {
    reach(3);
    followHand("tutorial-3-cards");
    followHand();
    // No hand shows this drag: the player moves a spare card to a slot by himself before the next
    // hand is followed.
    player.drag(visible().at(0.1f, 0.2f), visible().at(0.4f, 0.6f));
    followHand();
    expectFreeOnTheMap();
}

TEST_F(TutorialGallery, Level4Equipment) {
    reach(4);
    for (const char* step : {"gear", "menu", "wear", "save", "place", "upgrade", "back"}) {
        followHand(format("tutorial-4-{}", step));
    }
    EXPECT_TRUE(hero().equipment.front()->worn);
    EXPECT_EQ(hero().equipment.front()->level, 1);
    expectFreeOnTheMap();
}

TEST_F(TutorialGallery, Level5Draw) {
    reach(5);
    // A drawn card may land in the bag or among the experience cards, so both are counted together
    // and the sum must grow by exactly one.
    const std::size_t cards = hero().bag.size() + hero().experienceCards.size();
    followHand("tutorial-5-shop");
    followHand("tutorial-5-draw");
    // The confirmation is optional here; the draw goes on whether or not it comes up.
    if (player.sees(player.text("L_define"))) player.tapText("L_define");
    EXPECT_EQ(hero().bag.size() + hero().experienceCards.size(), cards + 1) << player.screen();
    player.untilText("L_back");
    player.wait(2);
    player.tapText("L_back");
    followHand("tutorial-5-back");

    acknowledge("Msg_kcjs");
    player.drag(visible().at(0.1f, 0.2f), visible().at(0.4f, 0.6f));
    followHand();
    EXPECT_TRUE(tutorial::done(tutorial::kDeckAtLevel5));
    expectFreeOnTheMap();
}

TEST_F(TutorialGallery, Level6Upgrade) {
    reach(6);
    for (const char* step : {"cards", "menu", "target", "bag", "material", "material-2", "upgrade", "back"}) {
        followHand(format("tutorial-6-{}", step));
        // The string_view makes this compare the characters; two plain char pointers would compare
        // addresses. After the upgrade the closing text must be up before the hand for "back" is
        // looked for.
        if (step == std::string_view("upgrade")) player.untilText("addHelpNum22");
    }
    EXPECT_TRUE(tutorial::done(tutorial::kCardUpgrade));
    expectFreeOnTheMap();
}

TEST_F(TutorialGallery, Level7Making) {
    reach(7);
    for (const char* step : {"gear", "menu", "drawing", "material"}) followHand(format("tutorial-7-{}", step));
    EXPECT_TRUE(shows("EqInfoLayer")) << player.screen();
    player.tap(visible().at(0.1f, 0.95f));
    followHand("tutorial-7-make");
    player.untilText("addHelpNum26");
    followHand("tutorial-7-back");
    // The newly made piece stands beside the one the player already had.
    EXPECT_EQ(hero().equipment.size(), 2U);
    expectFreeOnTheMap();
}

// The tower's lesson leads on to the card menu, where the training lesson starts.
TEST_F(TutorialGallery, Level10Training) {
    arrange([](realm::Player& me) {
        me.setLevel(10);
        me.guided = false;
    });
    startAtHome();
    // Cleared after the start, so that marks set on the way home can't hide the lessons played
    // here.
    tutorial::mark(tutorial::kTowerFought, false);
    tutorial::mark(tutorial::kDeckAtLevel10, false);
    tapRow("map-02");
    player.tapText("L_mst");
    player.untilText("addHelpNum41");
    followHand("tutorial-10-tower");
    // There is no battle layer until the scene is up, so the pointer is tested before it is asked
    // whose turn it is.
    player.until([] { return GameLayer::showLayer() && GameLayer::showLayer()->awaitsPlayer(); }, "the first turn");
    player.wait(1.6);
    player.tapText("L_zdzd");
    // After the tap on L_zdzd the test touches nothing until the result appears, so the wait needs
    // a limit long enough for a whole fight.
    constexpr double kLongFight = 900;
    player.until<GameOver>(kLongFight);
    player.wait(2);
    goBack();
    player.until<ChallengeLayer>();
    // The training lesson is followed from the tower's screen, without going home in between.
    for (const char* step : {"cards", "menu", "trainee", "potion", "train"}) {
        followHand(format("tutorial-10-{}", step));
    }
    player.untilText("addHelpNum46");
    followHand("tutorial-10-back");
    EXPECT_TRUE(tutorial::done(tutorial::kTraining));
    EXPECT_FALSE(shows("CardsCultureNewLayer")) << player.screen();
}

}  // namespace
}  // namespace game
