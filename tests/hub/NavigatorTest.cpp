#include "tests/hub/HubTest.h"

namespace game {
namespace {

using enum SceneType;
using Open = void (Jumplogic::*)();

/// Stands in for the navigator's owner, and notes what it is told.
struct Owner : Ref, JumplogicDeletage {
    void Back_main_help(TutorialStep step) override { heard += format("step {};", static_cast<int>(step)); }
    void isFunctionUnlock(int level) override { heard += format("needs {};", level); }
    std::string heard;
};

class NavigatorTest : public HubTest {
protected:
    void open(Open screen) {
        (navigator().*screen)();
        player.settle();
    }
    std::string ownerHears(Open screen) {
        navigator().initSceneBtn(&bar(), owner);
        open(screen);
        return std::exchange(owner->heard, {});
    }

    Ptr<Owner> owner = make<Owner>();
};

TEST_F(NavigatorTest, EachScreenOpensAtItsLevelAndBackLeadsHome) {
    startAtHome();
    // Fields left out of a row become zero or null: level 0 means no limit is tested, and a null
    // notice means the refusal is silent, as for the card sale at level 8.
    struct Case {
        const char* menuRow;
        Open open;
        const char* screen;
        SceneType bar;
        int level;
        const char* notice;
    };
    const Case cases[] = {
        {"cards-03", &Jumplogic::addCardEdit, "EditMyCard", DeckEditor},
        {"cards-03", &Jumplogic::addCardUp, "CardUpdate", CardUpgrade, 6, "levelLimit6"},
        {"cards-03", &Jumplogic::addCardSell, "SellCard", CardSale, 9},
        {"cards-03", &Jumplogic::addCardRoome, "CardsCultureNewLayer", CardTraining, 10, "levelLimit10"},
        {"cards-03", &Jumplogic::addCardReborn, "CardReborn", CardRebirth},
        {"equip-01", &Jumplogic::addWearEquipment, "userInfo", EquipmentWearing},
        {"equip-01", &Jumplogic::addEquipmentUp, "EquipmentUpLayer", EquipmentUpgrade, 4, "levelLimit4"},
        {"equip-01", &Jumplogic::addSynthesisequipment, "EquipmentLayer", EquipmentMaking, 7, "levelLimit7"},
        {"equip-01", &Jumplogic::addEquipmentSell, "EquipmentSellLayer", EquipmentSale, 7, "levelLimit7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // The level is raised first because the menu row itself may be locked at the levels tried
        // below.
        hero().level = kReadyLevel;
        tapRow(c.menuRow);
        if (c.level > 0) {
            // The screen is tried one level short, where the stack must stay untouched, and then
            // at its exact level: the card upgrade is refused at 5 and opens at 6.
            const Stack before = hero().screenStack;
            hero().level = c.level - 1;
            open(c.open);
            EXPECT_FALSE(shows(c.screen));
            EXPECT_EQ(hero().screenStack, before);
            if (c.notice) acknowledge(c.notice);
            hero().level = c.level;
        }
        open(c.open);
        EXPECT_TRUE(shows(c.screen));
        // The opened screen takes the menu's place in the navigator instead of lying on top of it.
        EXPECT_EQ(navigator().children().size(), 1u);
        EXPECT_EQ(bar().screen(), c.bar);
        hero().level = kReadyLevel;
        goBack();
        EXPECT_TRUE(isAtHome());
    }
}

TEST_F(NavigatorTest, TrainingWaitsForTheTowersTutorial) {
    startAtHome();
    tutorial::mark(tutorial::kTower, false);
    // With the tower's tutorial undone, level 10 is not enough: at 19 a notice appears, and at 20
    // the screen still stays shut, without a word to the owner.
    hero().level = 19;
    open(&Jumplogic::addCardRoome);
    acknowledge("levelLimit11");
    hero().level = 20;
    EXPECT_EQ(ownerHears(&Jumplogic::addCardRoome), "");
    EXPECT_FALSE(shows("CardsCultureNewLayer"));
}

TEST_F(NavigatorTest, ADrawFromTheCardUpgradeLeadsBackToIt) {
    startAtHome();
    tapRow("cards-03");
    open(&Jumplogic::addCardUp);
    tapRow("buycards-16");
    EXPECT_EQ(player.count(player.ofClass("ShopLayer")), 1);
    // The upgrade has replaced the card menu's entry, so the shop goes back to the upgrade and not
    // to the menu.
    EXPECT_EQ(hero().screenStack, (Stack{Home, CardUpgrade, Shop}));
    goBack();
    EXPECT_TRUE(shows("CardUpdate") && !shows("ShopLayer"));
    EXPECT_EQ(hero().screenStack, (Stack{Home, CardUpgrade}));
}

TEST_F(NavigatorTest, ADrawFromTheCardSaleIsLeftWithOnePress) {
    startAtHome();
    tapRow("cards-03");
    open(&Jumplogic::addCardSell);
    tapRow("buycards-16");
    EXPECT_TRUE(shows("ShopLayer") && !shows("SellCard"));
    // Unlike the upgrade, the sale is not kept on the way back, so one press reaches home.
    goBack();
    EXPECT_TRUE(isAtHome());
}

TEST_F(NavigatorTest, TheDeckEditorWaitsBeneathTheShopToBeSaved) {
    startAtHome();
    tapRow("cards-03");
    open(&Jumplogic::addCardEdit);
    // A weak reference does not keep the editor alive, so it shows whether the navigator still
    // holds it. That is asserted before the pointer is used, and the hidden editor must take no
    // touches.
    const Weak<Node> editor = player.ofClass("EditMyCard").find();
    player.tapPicture("gem_BN.png");
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->isShown() || director().touches().contains(editor));
    goBack();
    EXPECT_TRUE(isAtHome());
}

TEST_F(NavigatorTest, TheWearScreensUpgradeRowGoesOnToTheUpgrade) {
    startAtHome();
    tapRow("equip-01");
    open(&Jumplogic::addWearEquipment);
    tapRow("equipUP-12");
    EXPECT_TRUE(shows("EquipmentUpLayer") && !shows("userInfo"));
}

TEST_F(NavigatorTest, TheFilterOpensOverCardScreensOnly) {
    startAtHome();
    tapRow("cards-03");
    // With the card menu open these tags have no screen to act on, so they must pass without
    // effect.
    for (const FrameTag tag : {FrameTag::FilterCards, FrameTag::SellCards, FrameTag::RebirthCard, FrameTag::TrainCard,
                               FrameTag::UpgradeCard, FrameTag::UpgradeEquipment, FrameTag::UpgradeWornEquipment}) {
        navigator().SceneFrameBrHandle(tag);
    }
    EXPECT_TRUE(shows("CardMenuLayer") && !shows("CardSelect"));

    for (const Open screen : {&Jumplogic::addCardEdit, &Jumplogic::addCardUp, &Jumplogic::addCardSell,
                              &Jumplogic::addCardRoome, &Jumplogic::addCardReborn}) {
        open(screen);
        tapRow("filter-10");
        EXPECT_TRUE(shows("CardSelect"));
        static_cast<CardSelectLayerDeletage&>(navigator()).removeCardSelect({}, {1});
        EXPECT_FALSE(shows("CardSelect"));
    }
}

TEST_F(NavigatorTest, ScreensAskForTheirTutorialStepUntilItIsDone) {
    startAtHome();
    hero().guide = 0;
    struct Case {
        Open open;
        int level;
        std::string_view flag;
        const char* step;
    };
    // The levels are those at which the screens unlock. Wearing and upgrading equipment share one
    // flag but ask for different steps, 8 and 10, so marking it silences both and it is cleared
    // again for each case.
    for (const Case& c : {Case{&Jumplogic::addWearEquipment, 4, tutorial::kEquipmentUpgrade, "step 8;"},
                          {&Jumplogic::addEquipmentUp, 4, tutorial::kEquipmentUpgrade, "step 10;"},
                          {&Jumplogic::addCardUp, 6, tutorial::kCardUpgrade, "step 18;"},
                          {&Jumplogic::addSynthesisequipment, 7, tutorial::kEquipmentMaking, "step 14;"},
                          {&Jumplogic::addCardRoome, 10, tutorial::kTraining, "step 43;"}}) {
        hero().level = c.level;
        tutorial::mark(c.flag, false);
        EXPECT_EQ(ownerHears(c.open), c.step);
        tutorial::mark(c.flag);
        EXPECT_EQ(ownerHears(c.open), "");
    }
    hero().level = 3;
    EXPECT_EQ(ownerHears(&Jumplogic::addCardEdit), "step 100;");
}

TEST_F(NavigatorTest, TheDeckEditorsGuidedStepIsRecordedForItsLevel) {
    startAtHome();
    for (const auto& [level, flag] :
         {std::pair{1, tutorial::kDeckAtLevel1}, {3, tutorial::kDeckAtLevel3}, {5, tutorial::kDeckAtLevel5}}) {
        tutorial::mark(flag, false);
        static_cast<EditMyCardDelegate&>(navigator()).CardEide_addHelp(level);
        EXPECT_TRUE(tutorial::done(flag));
        // The help layer stays open between rounds, so a count of 1 shows that a new request does
        // not stack a second one.
        EXPECT_EQ(player.count(player.the<NewHelpLayer>()), 1);
    }
    home().Back_main_help(TutorialStep::Dismiss);
    EXPECT_FALSE(player.sees<NewHelpLayer>());
}

}  // namespace
}  // namespace game
