// Each lesson is played by the hand alone, so a hand that misses its mark fails the walk.
#include "tests/hub/TutorialTest.h"

namespace game {
namespace {

class TutorialGallery : public TutorialTest {
protected:
    void expectFreeOnTheMap() {
        player.wait(0.5);
        EXPECT_TRUE(shows("MapLayer")) << player.screen();
        EXPECT_FALSE(player.sees(rowHand()) || player.sees(plainHand()) || player.seesPicture("NF-*"));
        goBack();
        EXPECT_FALSE(shows("MapLayer"));
    }
};

TEST_F(TutorialGallery, Level1Battle) {
    reach(1, [](realm::Player& me) { me.nextStage[0] = 1; });
    followHand();
    followHand();
    player.until([&] {
        player.tap(visible().centre());
        return shows("GameScene");
    });
    player.untilText("HelpAttak");
    followHand("tutorial-0-play");
    player.untilText("HelpSuoM");
    player.wait(5);
    followHand("tutorial-0-end-turn");
    player.untilGone(player.text("HelpSuoM"), 5);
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
    EXPECT_FALSE(player.sees(plainHand())) << player.screen();
}

TEST_F(TutorialGallery, Level2Awards) {
    reach(2);
    followHand("tutorial-2-awards");
    EXPECT_TRUE(shows("NewAwardLayer"));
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
    const std::size_t cards = hero().bag.size() + hero().experienceCards.size();
    followHand("tutorial-5-shop");
    followHand("tutorial-5-draw");
    if (player.sees(player.text("L_define"))) player.tapText("L_define");
    EXPECT_EQ(hero().bag.size() + hero().experienceCards.size(), cards + 1) << player.screen();
}

TEST_F(TutorialGallery, Level6Upgrade) {
    reach(6);
    for (const char* step : {"cards", "menu", "target", "bag", "material", "material-2", "upgrade", "back"}) {
        followHand(format("tutorial-6-{}", step));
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
    EXPECT_EQ(hero().equipment.size(), 2U);
    expectFreeOnTheMap();
}

}  // namespace
}  // namespace game
