// Playing a battle: by hand, automatically, skipped, faster, and under the tutorial.
#include "Classes/battle/scene/addHelpData.h"
#include "Classes/foundation/net/GlobalSchedule.h"
#include "engine/backends/raster/Bitmap.h"
#include "tests/battle/screen/BattleTest.h"

namespace game {
namespace {

class Play : public BattleTest {
protected:
    bool enabled(const char* key) { return player.text(key).enabled(); }
    // Three digits for the automatic, end-turn and skip buttons, 1 when enabled: "010" means that
    // of the three only the end-turn button can be used.
    std::string buttons() { return format("{:d}{:d}{:d}", enabled("L_zdzd"), enabled("L_kszd"), enabled("L_szsj")); }
};

TEST_F(Play, TheGateWaitsForBothSheetsAndOpponentAndStartsOnce) {
    startAtHome();
    int starts = 0;
    BattleGate gate;
    gate.preload(*director().runningScene(), [&] { ++starts; });
    // Time enough for the sheets, so that the missing opponent data is what holds the start back.
    player.wait(1);
    EXPECT_EQ(starts, 0);
    gate.dataReady();
    gate.dataReady();
    EXPECT_EQ(starts, 1);

    // Now the data comes first: after 0.3 seconds the sheets are still loading, and after 0.7 in
    // all the battle has started.
    gate.preload(*director().runningScene(), [&] { ++starts; });
    gate.dataReady();
    player.wait(0.3);
    EXPECT_EQ(starts, 1);
    player.wait(0.4);
    EXPECT_EQ(starts, 2);
}

TEST_F(Play, TheScriptedBattleNeedsNoServerAndGivesTheOwnDeckBack) {
    beNewcomer();
    startAtHome();
    // Noted before the scripted battle is set up, to compare with the deck the profile holds after
    // it.
    const auto ownCards = hero().deck.size();
    const std::string firstCard = hero().deck.front()->id;
    // Stopped after the login, which needs the realm, and before the battle, which must not.
    realm.stop();
    addHelpData setUp;
    hero().setpush(SceneType::ChapterMap);
    GameScene::atkType = BattleMode::Stage;
    GameScene::_isHelpAtion = GameScene::_isNormal = true;
    GameScene::MapID = 8;
    GameScene::_missionId = GameScene::_sceneProfile = GameScene::_pointsType = 1;
    director().replaceScene(GameScene::scene());
    player.wait(3);
    EXPECT_EQ(buttons(), "001");
    player.untilPicture("victory-light.png", kLongBattle);
    player.until(player.ofClass("MainScene"));

    EXPECT_EQ(hero().level, 1);
    EXPECT_EQ(hero().life, 1000);
    ASSERT_EQ(hero().deck.size(), ownCards);
    EXPECT_EQ(hero().deck.front()->id, firstCard);
}

TEST_F(Play, AStageIsWonByDraggingCards) {
    prepare(Odds::Win);
    // The realm's own record says that this stage is the next to win, so the realm itself can
    // grant the reward; no reply is queued here.
    arrange([](realm::Player& me) { me.nextStage[0] = kMission; });
    const int gold = hero().gold;
    enterStage();
    EXPECT_EQ(buttons(), "000");
    untilOwnTurn();
    EXPECT_EQ(buttons(), "111");

    // Worked out before playing, because the card leaves hand[0] and the budget falls: 5 less a
    // cost of 2 must show as "3".
    const int budget = battle().player.budget - battle().player.hand[0]->getCost(true);
    playCard();
    EXPECT_TRUE(player.seesLabel(std::to_string(budget)));
    EXPECT_TRUE(player.seesPicture("sleep_*.png"));
    playCard();
    playCard();
    EXPECT_EQ(battle().player.field.size(), 3);
    EXPECT_TRUE(player.seesPicture("battle-end-light*.png"));
    player.tapText("L_kszd");
    player.until([] { return battle().over; }, "the end", kLongBattle);
    // The banner must stand for at least 0.8 seconds even when the reply is there, and the result
    // must come within the second after that.
    player.wait(0.8);
    EXPECT_FALSE(player.sees<GameOver>()) << "a quick server cuts the banner short";
    player.until<GameOver>(1);
    EXPECT_GT(hero().gold, gold);
    // Compares the profile in the game with the realm's record, so a reward applied on one side
    // alone fails.
    arrange([](realm::Player& me) {
        EXPECT_EQ(hero().gold, me.gold());
        EXPECT_EQ(hero().stamina + hero().extraStamina, me.balance(realm::Currency::Stamina));
        EXPECT_EQ(hero().taskNum, me.nextStage[0]);
    });
    EXPECT_EQ(realm.lastBody("taskreward_.php"), GenenalUpdate::getRequestData_UpdateMissionAward(kMission, 1));
    EXPECT_EQ(hero().life, hero().maxLife);
}

TEST_F(Play, ACardGoesBackUnlessItIsAffordableDroppedHighAndHasRoom) {
    prepare(Odds::Win);
    // Seven cards leave some in hand after five fill the field, and an attack of 1 keeps the
    // battle from ending meanwhile.
    hero().deck = deckOf({"1", "1", "1", "1", "1", "1", "1"}, 5000, 1);
    enterStage();
    untilOwnTurn();
    const auto expectRefused = [&](Point drop) {
        const Sprite& card = *battle().player.hand[0]->atkSprite;
        const Point home = card.position();
        const auto played = battle().player.field.size();
        player.drag(card, drop);
        EXPECT_EQ(card.position(), home);
        EXPECT_EQ(battle().player.field.size(), played);
    };
    // Affordable and with room, but dropped too low; 330 is the height at which playCard succeeds.
    expectRefused({520, 245});

    Card& dear = *battle().player.hand[0];
    // More than the budget allows. The old cost is kept and restored, or the card could not be
    // played below.
    const int cost = std::exchange(dear.cost, 99);
    expectRefused({520, 330});
    player.tap({10, 10});  // A card that did not move counts as tapped.
    dear.cost = cost;

    for (int card = 0; card < kRowSize; ++card) playCard();
    player.tapText("L_kszd");
    untilOwnTurn();
    // The drop height and the cost are fine now; the full row is what refuses the card.
    expectRefused({520, 330});
    EXPECT_TRUE(player.seesPicture("battle-end-light*.png"));
}

TEST_F(Play, TappingACardOrAPortraitPausesTheBattleForItsDetails) {
    prepare(Odds::Win);
    enterStage();
    untilOwnTurn();
    for (const Node* thing : {static_cast<Node*>(battle().player.hand[1]->atkSprite), enemy().portrait.get()}) {
        player.tap(thing);
        EXPECT_TRUE(player.sees<CardInfo>());
        EXPECT_TRUE(director().isPaused());
        player.tap({560, 20});
        EXPECT_FALSE(player.sees<CardInfo>());
        EXPECT_FALSE(director().isPaused());
    }
}

TEST_F(Play, DoubleSpeedIsForVipsKeepsTheGlobalTimerRealAndEndsWithTheBattle) {
    prepare(Odds::Win);
    realm.answerNext("taskreward_.php", stageReward().dump());
    enterStage();
    untilOwnTurn();
    player.tapText("L_speed");
    EXPECT_TRUE(player.seesText("L_speed_tips"));
    EXPECT_EQ(Scheduler::main().timeScale(), 1);

    hero().vipLevel = 1;
    player.tapText("L_speed");
    EXPECT_TRUE(player.seesLabel("X2"));
    EXPECT_EQ(Scheduler::main().timeScale(), 2);
    GlobalSchedule::share().staminaCountdown = 100;
    player.wait(10);
    // Ten seconds of waiting take 100 to 90; a timer that followed the doubled speed would stand
    // near 80.
    EXPECT_NEAR(GlobalSchedule::share().staminaCountdown, 90, 1);

    // Taken as a point now, because the result later covers the portrait and the tap must land
    // where it was.
    const Point portrait = player.picture("headpic04.png").centre();
    player.tapText("L_zdzd");
    player.until<GameOver>(kLongBattle);
    player.tap(portrait);
    EXPECT_FALSE(director().isPaused()) << "the HUD still reacts under the result";
    EXPECT_EQ(Scheduler::main().timeScale(), 1);
    EXPECT_EQ(GlobalSchedule::share().scheduler().timeScale(), 1);
}

TEST_F(Play, TheSpeedCaptionStandsClearOfTheCountAndTheRimInEveryLanguageAndFrame) {
    constexpr float kClear = 10;
    inEachFrame(
        [&] {
            prepare(Odds::Win);
            enterStage();
            untilOwnTurn();
            const Rect button = player.picture("battle-speed.png")->worldBounds();
            const Rect count = player.label("X1")->worldBounds();
            const Rect caption = player.text("L_speed")->worldBounds();
            EXPECT_GE(caption.left() - count.right(), kClear);
            EXPECT_GE(button.right() - caption.right(), kClear);
        },
        {"US", "DE", "RU", "CN", "TW"});
}

TEST_F(Play, TheSkipButtonStandsClearOfThePlayersFieldInEitherFrame) {
    inEachFrame([&] {
        prepare(Odds::Win);
        enterStage();
        untilOwnTurn();
        const Rect skip = player.picture("battle-skip.png")->worldBounds();
        const engine::Node& board = player.picture("battleUI.png").node();
        const engine::Bitmap picture = engine::readPng(downloadPath("battleUI.png"));
        ASSERT_FALSE(picture.empty());
        // Just left of the button, halfway up it, the board shows through: the field's panel ends before.
        const Point beside = board.toLocal({skip.left() - 1, skip.centre().y});
        const int x = static_cast<int>(beside.x * static_cast<float>(picture.width) / board.width());
        // The node's height runs upwards from its bottom and the picture's rows downwards from the
        // top, hence the 1 minus: a point a quarter of the way up lands in row 480 of a picture
        // 640 high.
        const int y = static_cast<int>((1 - beside.y / board.height()) * static_cast<float>(picture.height));
        EXPECT_EQ(picture.at(x, y).a, 0) << "at " << x << ", " << y << " of the board";
    });
}

TEST_F(Play, OnlyWhatWasWonBeforeCanBeSkipped) {
    prepare(Odds::Win);
    // The pairs sit on either side of the limit: with stage 4 to fight, progress 4 means not yet
    // won and 5 means won; for the tower the step is from 0 to 1.
    const struct {
        BattleMode mode;
        int progress;
        bool offered;
    } cases[] = {{BattleMode::Stage, kMission, false},
                 {BattleMode::Stage, kMission + 1, true},
                 {BattleMode::Tower, 0, false},
                 {BattleMode::Tower, 1, true}};
    for (const auto& [mode, progress, offered] : cases) {
        hero().taskNum = hero().towerTopFloor = progress;
        enter(mode, SceneType::Home);
        player.wait(3);
        EXPECT_EQ(enabled("L_szsj"), offered) << static_cast<int>(mode) << " " << progress;
    }
}

TEST_F(Play, SkippingInTheOpponentsTurnEndsTheBattleAndBringsTheSoundBack) {
    prepare(Odds::Lose);
    enterStage();
    untilOwnTurn();
    player.tapText("L_kszd");
    // Stops here if the turn did not pass, since the skip would then come in the player's own turn
    // and prove nothing.
    ASSERT_FALSE(GameLayer::showLayer()->awaitsPlayer());
    player.tapText("L_szsj");
    EXPECT_TRUE(player.sees(player.ofClass("CutomWaitingView")));
    player.until<GameOver>(3);
    EXPECT_FALSE(player.sees(player.ofClass("CutomWaitingView")));
    // Earlier sounds are dropped, so hearing the button proves that sound works after the skip.
    player.forgetSounds();
    player.wait(0.5);
    goBack();
    EXPECT_TRUE(player.heard("Button.wav"));
}

TEST_F(Play, AnOpponentThatMovesFirstAndCanAffordNothingHandsOverAnOpenTurn) {
    prepare(Odds::Win);
    for (Card* card : enemy().deck) card->cost = 99;
    enter(BattleMode::Ladder, SceneType::Ladder);
    player.wait(1);
    EXPECT_EQ(buttons(), "000");
    untilOwnTurn();
    EXPECT_EQ(buttons(), "111");
    playCard();
    EXPECT_EQ(battle().player.field.size(), 1);
}

TEST_F(Play, TheFirstGuidedBattleAllowsOneStepAtATime) {
    prepare(Odds::Win);
    hero().level = hero().taskNum = 1;
    // Long-lived cards with an attack of 1 keep the battle going through the guided turns and
    // leave the field count exact.
    hero().deck = deckOf({"1", "1", "1", "1"}, 5000, 1);
    tutorial::mark(tutorial::kFirstBattle, false);
    tutorial::mark(tutorial::kSecondBattle, false);
    enterStage();
    player.untilText("HelpAttak");
    EXPECT_EQ(buttons(), "000");
    playCard();

    ASSERT_EQ(battle().round, 2);
    EXPECT_EQ(buttons(), "010");
    // A second card is refused while the guide waits for the end of the turn, so the field still
    // holds one.
    playCard();
    EXPECT_EQ(battle().player.field.size(), 1);
    player.tapText("L_kszd");

    untilOwnTurn();
    EXPECT_TRUE(player.seesText("HelpHelpOver"));
    EXPECT_EQ(buttons(), "000");
    playCard();
    EXPECT_EQ(buttons(), "010");
    player.tapText("L_kszd");
    EXPECT_TRUE(tutorial::done(tutorial::kFirstBattle));

    untilOwnTurn();
    playCard();
    // Free play again: the third card joins the two that the guide allowed.
    EXPECT_EQ(battle().player.field.size(), 3);
}

TEST_F(Play, TheSecondGuidedBattleFreesTheButtonsAfterItsWordsOnRounds) {
    prepare(Odds::Win);
    hero().taskNum = 2;
    tutorial::mark(tutorial::kSecondBattle, false);
    enterStage();
    untilOwnTurn();
    EXPECT_TRUE(player.seesText("HlePmyHero"));
    EXPECT_EQ(buttons(), "000");
    playCard();
    EXPECT_EQ(buttons(), "010");
    player.tapText("L_kszd");
    // Waits on the round alone, not with untilOwnTurn, to catch the buttons while the guide still
    // locks them.
    player.until([] { return battle().round == 2; });
    EXPECT_EQ(buttons(), "000");
    player.until([] { return tutorial::done(tutorial::kSecondBattle); });
    // Skipping stays off because the stage is not yet won: the progress is 2 and the stage 4.
    EXPECT_EQ(buttons(), "110");
}

TEST_F(Play, TheSecondGuideNeedsOnlyTheSecondStageAboveLevelOne) {
    prepare(Odds::Win);
    hero().taskNum = 2;
    // Both marks are cleared, so it is the level above one that keeps the first guide away.
    tutorial::mark(tutorial::kFirstBattle, false);
    tutorial::mark(tutorial::kSecondBattle, false);
    enterStage();
    untilOwnTurn();
    EXPECT_TRUE(player.seesText("HlePmyHero")) << player.screen();
}

}  // namespace
}  // namespace game
