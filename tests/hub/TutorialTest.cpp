/*
 * Tests the tutorial from its parts up to whole lessons. The overlay tests drive the typed tip
 * directly and count how often its owner is told of the end. The table tests set level, stage and
 * flags by hand and check which flags get marked and which step comes next. The remaining tests
 * bring a newcomer to a level and follow the hand, to see that what it points at stays readable
 * and that a missing card, piece or coin never shuts the player in.
 */
#include "tests/hub/TutorialTest.h"

#include "Classes/hub/tutorial/HelpOpen.h"
#include "engine/backends/raster/Fonts.h"

namespace game {
namespace {

using namespace tutorial;

// The time one character takes to be typed; the waits below are counted in it.
constexpr double kTick = 0.04;

// Stands in for the owner of a tip and counts the calls, so that a missing call and a doubled one
// both show.
struct Reader : Node, HelpLayerDeletage {
    void removeHelpLayer() override { ++told; }
    int told = 0;
};

class Overlay : public TutorialTest {
protected:
    void SetUp() override {
        startAtHome();
        overlay = home().add(HelpLayer::create(), 50);
    }
    std::string typed() { return player.the<Label>().in(player.picture("NF-Gtextbg.png")).text(); }

    Ptr<HelpLayer> overlay;
    // The overlay gets only a plain pointer to the reader, so the fixture holds it for the length
    // of the test.
    Ptr<Reader> reader = make<Reader>();
};

TEST_F(Overlay, TypesWholeCharactersAndThenTellsItsOwnerOnce) {
    // The four characters take 1, 2, 3 and 4 bytes in UTF-8. A cut by bytes would split one:
    // length 3 must give "aЖ卡", which is 6 bytes.
    const std::string words = "aЖ卡😀";
    // This text is still being typed when the next replaces it. Its typing and its end must both
    // be dropped, or the owner would be told twice.
    overlay->addHelp("An earlier and much longer text", HelpStyle::TellOwner, reader.get());
    player.wait(0.5);
    overlay->addHelp(words, HelpStyle::TellOwner, reader.get());
    EXPECT_EQ(overlay->getContentByLength(3), "aЖ卡");
    // 2.1 ticks are 0.084: two characters are out, and the extra tenth keeps the check off the
    // edge of a tick.
    player.wait(2.1 * kTick);
    EXPECT_EQ(typed(), "aЖ");
    // By now 13.1 ticks have passed, well beyond the four characters, yet the owner hears of the
    // end only after a further pause.
    player.wait(11 * kTick);
    EXPECT_EQ(typed(), words);
    EXPECT_EQ(reader->told, 0);
    player.wait(2);
    EXPECT_EQ(reader->told, 1);
    EXPECT_EQ(player.count(player.picture("NF-Gtextbg.png")), 1);
}

TEST_F(Overlay, ClearingCancelsTheEndAction) {
    overlay->addHelp("Hello", HelpStyle::BattleOpening, reader.get());
    // 2.5 ticks into a text of five characters, so the removal falls in the middle of the typing.
    player.wait(0.1);
    overlay->remove();
    player.wait(2);
    EXPECT_EQ(reader->told, 0);
    EXPECT_TRUE(overlay->children().empty());

    // An empty text must leave nothing behind, not even the hand or plate of its style.
    overlay->addHelp("", HelpStyle::PointAtShop, reader.get());
    player.wait(2);
    EXPECT_TRUE(overlay->children().empty());
}

TEST_F(Overlay, TakesNoTouches) {
    overlay->HlepGameLayer(BattleHint::PlayCard);
    // The row lies under the overlay, and the tap must reach it as if no tip were shown.
    tapRow("map-02");
    EXPECT_TRUE(shows("MapMenuLayer"));
}

// Five languages share one tip picture, whose size lays the text out, so no tip's text may shrink to fit it.
TEST_F(TutorialTest, EveryTipKeepsItsTextSizeAndItsPlateHoldsJustItsLines) {
    inEachFrame(
        [&] {
            startAtHome();
            HelpLayer& overlay = *home().add(HelpLayer::create(), 50);
            const auto tipOfStep = [&](const char* key) {
                // The key is captured by value, because the closure is called long after tipOfStep
                // has returned.
                return [&overlay, key] { overlay.helpAll(HelpLayer::kTipPicture, visible().centre(), text(key)); };
            };
            const std::function<void()> tips[] = {
                [&] { overlay.helpCardEit(); },
                [&] { overlay.helpInfo_zb(); },
                [&] { overlay.helpCardUp(); },
                [&] { overlay.helpCardUp3(); },
                [&] { overlay.helpGroom(); },
                [&] { overlay.helpGroom2(); },
                [&] { overlay.HlepGameLayer(BattleHint::PlayCard); },
                [&] { overlay.HlepGameLayer(BattleHint::EndTurn); },
                [&] { overlay.HlepGameLayer(BattleHint::OwnHero); },
                [&] { overlay.HlepGameLayer(BattleHint::Life); },
                [&] { overlay.HelpHelpOver(); },
                tipOfStep("addHelpNum10"),
                tipOfStep("addHelpNum14"),
                tipOfStep("addHelpNum25"),
            };
            for (const auto& show : tips) {
                show();
                const Rect plate = player.picture(HelpLayer::kTipPicture)->worldBounds();
                const auto& words = dynamic_cast<const Label&>(player.the<Label>().in(player.picture("NF-*")).node());
                const Rect box = words.worldBounds();
                // The lines' bounds are relative to the label, so its world origin is added before
                // they are compared with the plate.
                const Rect lines(box.origin + words.linesBounds().origin, words.linesBounds().size);
                const float size = words.style().size;
                // Counts the lines from the nominal text size. Two lines at full size give 2.0;
                // shrunk to nine tenths they give 1.8, which is no whole number and fails the
                // check below.
                const float lineCount = lines.height() / (engine::Fonts::kLineHeight * size);
                const std::string tip = words.text();
                EXPECT_NEAR(lineCount, std::round(lineCount), 0.02f) << tip;
                EXPECT_TRUE(plate.contains(lines.origin) && plate.contains(lines.at(1, 1))) << tip;
                // The plate may be higher than its lines by less than one text size, so a plate
                // with room for a further line fails.
                EXPECT_LT(plate.height() - lines.height(), size) << tip;
                EXPECT_LT(plate.width() - lines.width(), 1.1f * size) << tip;
            }
        },
        {"US", "CN", "TW", "DE", "RU"});
}

class InEitherFrame : public TutorialTest, public testing::WithParamInterface<std::tuple<Size, int>> {};

// The deck's last slot and the shop's rows stand beside the column in the narrow frame.
TEST_P(InEitherFrame, TheRowHandLeavesTheDeckAndTheShopToBeRead) {
    const auto [frame, level] = GetParam();
    // The frame must be set before reach, which starts the game.
    player.setup.frame = frame;
    reach(level);
    if (level == 1) {
        tutorial::mark(tutorial::kFirstStageHint);
        // The readability checks sit inside followHand, which looks at what lies under the hand at
        // each step; the steps' names serve as its shots.
        for (const char* step : {"cards", "menu", "deck", "back"}) followHand(step);
        EXPECT_FALSE(shows("EditMyCard")) << player.screen();
        return;
    }
    followHand("shop");
    followHand("draw");
    if (player.sees(player.text("L_define"))) player.tapText("L_define");
    player.untilText("L_back");
    player.wait(2);
    player.tapText("L_back");
    followHand("back");
    EXPECT_FALSE(shows("ShopLayer")) << player.screen();
}

INSTANTIATE_TEST_SUITE_P(Lessons, InEitherFrame,
                         testing::Combine(testing::ValuesIn(support::kFrames), testing::Values(1, 5)));

TEST_F(TutorialTest, LevelsPassedAreMarkedOnAnyDevice) {
    startAtHome();
    // In the order of the lessons, because each row below expects the first so many of them to be
    // done.
    const std::vector<std::string_view> flags{kFirstBattle, kSecondBattle, kDeckAtLevel3,    kEquipmentUpgrade,
                                              kCardDraw,    kCardUpgrade,  kEquipmentMaking, kDeckAtLevel10};
    const struct {
        // With level 5 and marked 4, the first four flags are done and kCardDraw onwards is not.
        // The last level-up counts too: level 10 after 9 marks seven flags, but 10 after 10 none.
        int level, lastLevelUp, marked;
    } cases[] = {{1, 1, 0}, {2, 1, 1}, {3, 1, 2},  {4, 1, 3},   {5, 1, 4},  {6, 1, 5},  {7, 1, 6},
                 {8, 1, 7}, {9, 1, 7}, {10, 9, 7}, {10, 10, 0}, {11, 1, 0}, {12, 12, 8}};
    // The server's guide value marks the tower's lessons, and with them the deck of level 10.
    hero().guide = 0;
    for (const auto& [level, lastLevelUp, marked] : cases) {
        for (const auto flag : flags) mark(flag, false);
        settings().setInt(kLastLevelUp, lastLevelUp);
        hero().level = level;
        HelpOpen::setHelpOff();
        for (int i = 0; i < std::ssize(flags); ++i) EXPECT_EQ(done(flags[i]), i < marked) << level << flags[i];
    }

    hero().level = 10;
    // Guide 0 goes first. Only the deck's flag is cleared between the passes, so marks made by
    // guide 1 could otherwise be mistaken for the work of guide 0.
    for (const int guide : {0, 1}) {
        hero().guide = guide;
        mark(kDeckAtLevel10, false);
        HelpOpen::setHelpOff();
        EXPECT_EQ(done(kTower), guide == 1);
        EXPECT_EQ(done(kTraining), guide == 1);
        EXPECT_EQ(done(kDeckAtLevel10), guide == 1);
    }
}

TEST_F(TutorialTest, TheStepFollowsLevelStageAndFlags) {
    startAtHome();
    const struct {
        int level, stage;
        std::string_view pending, text;
        // What Help() must return. An empty text alone doesn't mean free: at level 5 with
        // kDeckAtLevel5 open there is no tip, yet the answer is false.
        bool free = false;
    } cases[] = {
        {1, 1, kFirstMapHint, "addHelpNum1"},
        {1, 2, kDeckAtLevel1, "addHelpNum2"},
        {2, 2, kSecondMapHint, "addHelpNum3"},
        {2, 3, kAwardsOpened, "addHelpNum50"},
        {2, 3, kAwardsLeft, "addHelpNum51"},
        {3, 4, kDeckAtLevel3, "addHelpNum6"},
        {4, 5, kEquipmentUpgrade, "addHelpNum5"},
        {5, 6, kCardDraw, "addHelpNum23"},
        {6, 7, kCardUpgrade, "addHelpNum17"},
        {7, 8, kEquipmentMaking, "addHelpNum13"},
        {5, 6, kDeckAtLevel5, ""},
        {10, 12, kDeckAtLevel10, ""},
        {8, 9, kEquipmentMaking, "", true},
        {10, 12, kCardDraw, "", true},
    };
    for (const auto& [level, stage, pending, text, free] : cases) {
        SCOPED_TRACE(pending);
        hero().level = level;
        hero().taskNum = stage;
        mark(pending, false);
        NewHelpLayer& layer = *home().add(NewHelpLayer::create());
        layer.setBtnFrom(&bar(), nullptr);
        EXPECT_EQ(layer.Help(), free);
        EXPECT_EQ(player.seesPicture("NF-Gtextbg.png"), !text.empty());
        if (!text.empty()) player.untilText(text, 10);
        layer.removeFromParent();
        // Marked again for the rows that follow: kAwardsLeft is due at the same level and stage as
        // kAwardsOpened, and only once that one is done.
        mark(pending);
    }
}

TEST_F(TutorialTest, OnlyTheTaughtRowReacts) {
    reach(6);
    player.tap(row("buycards-16"));
    player.tap(row("equip-01"));
    player.tapPicture("gem_BN.png");
    EXPECT_TRUE(shows("MapLayer"));
    followHand();
    // Going back is closed as well while the lesson runs, so the card menu must still be there.
    goBack();
    EXPECT_TRUE(shows("CardMenuLayer"));
}

TEST_F(TutorialTest, AtLevelFiveTheCardMenusHandStaysBehind) {
    reach(5);
    // Sets up a player who drew his card and then left: the draw is marked, the deck lesson is
    // still open, and the restart makes the game find its place from the flags.
    mark(kCardDraw);
    player.restart();
    player.logIn();
    if (player.sees(player.picture("main-HUO-closeBN.png"))) player.tapPicture("main-HUO-closeBN.png");
    tapRow("cards-03");
    followHand();
    player.wait(1);
    ASSERT_TRUE(shows("EditMyCard"));
    EXPECT_FALSE(player.seesPicture("click-*"))
        << "the deck editor has no guide here, and the hand would tap at nothing";
    player.drag(visible().at(0.1f, 0.2f), visible().at(0.4f, 0.6f));
    EXPECT_TRUE(done(kDeckAtLevel5));
    followHand();
    EXPECT_FALSE(shows("EditMyCard")) << player.screen();
}

struct Shortage {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int level;
    void (*takeAway)(realm::Player&);
    /// How often the hand can be followed before the shortage matters.
    int steps;
};

void dropSpareCards(realm::Player& me) {
    const auto deck = me.deck();
    // Compares addresses, not contents, so a spare card goes even when it is just like one in the
    // deck.
    me.cards.remove_if([&](const realm::Card& card) { return std::ranges::find(deck, &card) == deck.end(); });
}
void dropGold(realm::Player& me) { me.setBalance(realm::Currency::Gold, 0); }

class NeverLockedIn : public TutorialTest, public testing::WithParamInterface<Shortage> {};

TEST_P(NeverLockedIn, BackLeadsToTheMap) {
    reach(GetParam().level, GetParam().takeAway);
    // With 4 steps at level 4 the hand is followed through gear, menu, wear and save, and the
    // missing gold matters only after that.
    for (int i = 0; i < GetParam().steps; ++i) followHand();
    if (player.sees(player.text("L_define"))) player.tapText("L_define");
    goBack();
    EXPECT_TRUE(shows("MapLayer")) << player.screen();
    goBack();
    EXPECT_FALSE(shows("MapLayer"));
}

INSTANTIATE_TEST_SUITE_P(Without, NeverLockedIn,
                         testing::Values(Shortage{"CardsForTheDeck", 3, dropSpareCards, 2},
                                         Shortage{"Equipment", 4, [](realm::Player& me) { me.equipment.clear(); }, 2},
                                         Shortage{"GoldForEquipment", 4, dropGold, 4},
                                         Shortage{"GoldForADraw", 5, dropGold, 2},
                                         Shortage{"CardsToFeed", 6, dropSpareCards, 2},
                                         Shortage{"Drawing", 7, [](realm::Player& me) { me.drawings.clear(); }, 2}),
                         [](const auto& shortage) { return shortage.param.name; });

TEST_F(TutorialTest, AStageRefusedForStaminaOpensTheWayBack) {
    reach(1, [](realm::Player& me) {
        me.nextStage[0] = 1;
        me.setBalance(realm::Currency::Stamina, 0);
    });
    followHand();
    followHand();
    player.tap(player.picture("Login-BN01.png").nth(-1));
    EXPECT_FALSE(shows("showMapPointsLayer")) << player.screen();
    goBack();
    EXPECT_FALSE(shows("MapLayer")) << player.screen();
}

TEST_F(TutorialTest, AnUpgradeThatIsSilentlyRefusedOpensTheWayBack) {
    reach(6);
    // Six hands lead up to the upgrade button. Going back must still be refused there, or the test
    // would not show that the refusal is what opens the way.
    for (int i = 0; i < 6; ++i) followHand();
    goBack();
    ASSERT_TRUE(shows("CardUpdate"));

    // A result the game shows no message for; the player would otherwise wait for a lesson step
    // that can't come.
    realm.answerNext("cardUpgrade_.php", R"({"result":"99"})");
    followHand();
    player.wait(7);
    goBack();
    EXPECT_TRUE(shows("MapLayer")) << player.screen();
}

}  // namespace
}  // namespace game
