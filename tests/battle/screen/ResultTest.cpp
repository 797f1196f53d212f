// From the end of a battle to the way out, in every mode.
#include "Classes/foundation/app/SavedAccount.h"
#include "Classes/foundation/net/SocktChat.h"
#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"
#include "tests/battle/screen/BattleTest.h"

namespace game {
namespace {

using testing::HasSubstr;

// The bar of SceneFrameViewLayer serves as the sign that the result screen has nothing more to
// show first: while a level panel or a share is open, seesBar has to be false.
class Result : public BattleTest {
protected:
    bool seesBar() { return player.sees<SceneFrameViewLayer>(); }
    // Taps a fixed point and no button, so it suits popups that close on a tap there, such as
    // CardInfo.
    void closePopup() { player.tap({560, 20}); }
    // A failed ASSERT leaves this helper but not the test that called it, which goes on with the
    // share still open. The button is looked for inside the share view, so that the same picture
    // elsewhere is not tapped.
    void closeShare() {
        ASSERT_TRUE(player.sees<WeiBoShareView>());
        player.tap(player.picture("main-HUO-closeBN.png").in(player.the<WeiBoShareView>()));
    }
};

TEST_F(Result, AWonStageBringsItsGoodsIntoTheProfile) {
    prepare(Odds::Win);
    // The gains are checked against what the hero had before the fight, so these three must be
    // read before winStage.
    const int gold = hero().gold;
    const auto bag = hero().bag.size();
    const auto drawings = hero().drawings.size();
    winStage(kAllGoods);

    EXPECT_EQ(hero().gold, gold + 500);
    // Joined into one text, so that a failure shows all three counters at once.
    EXPECT_EQ(format("{} {} {}", hero().taskNum, hero().task2Num, hero().task3Num), "12 6 3");
    // The sum is checked, since the way the stamina is split between the two fields does not
    // matter here.
    EXPECT_EQ(hero().stamina + hero().extraStamina, 42);
    EXPECT_EQ(hero().bag.size(), bag + 3);
    EXPECT_TRUE(hero().findCard("904")->isExperienceCard());
    EXPECT_EQ(hero().findMaterial("5")->num, 6);
    EXPECT_EQ(hero().drawings.size(), drawings + 2);
    EXPECT_TRUE(hero().lastStoryWon);
    // "X2" and "X 3" differ by the space: the count of two below must not include the stone's
    // caption.
    EXPECT_EQ(player.count(player.label("X2")), 2);
    for (int nth = 0; nth < 2; ++nth) {
        EXPECT_EQ(player.label("X2").nth(nth)->colour(), player.label("X 3")->colour()) << "as on the stone's tile";
    }
    EXPECT_FALSE(player.sees(player.card("151")));

    player.tap(player.card("92"));
    EXPECT_TRUE(player.sees<CardInfo>());
    closePopup();
    EXPECT_FALSE(player.sees<WeiBoShareView>());
    goBack();
    player.until(player.ofClass("MainScene"), 3);
    // The scene's class does not tell where in it the player is, so the remembered scene type is
    // checked too.
    EXPECT_EQ(hero().getpop(false), SceneType::ChapterMap);
}

TEST_F(Result, TotalsBelowTheProfilesTakeNothingAway) {
    prepare(Odds::Win);
    hero().gold = 800;
    // The reply gives a new total and not an amount won. With 800 held and 5 in the reply, the
    // balance must be neither 5 nor 805.
    winStage(R"("gold":"5")");
    EXPECT_EQ(hero().gold, 800);
}

TEST_F(Result, TheBarWaitsForTheLevelPanel) {
    prepare(Odds::Win);
    winStage(levelUpTo(33));
    // Has to be checked before the tap on L_back, which is what lets the bar in.
    EXPECT_FALSE(seesBar());
    EXPECT_EQ(hero().maxLife, 19000);
    // The new level is kept twice, as text in the saved account and as a number in the settings,
    // and both must follow.
    EXPECT_EQ(savedAccount::level(), "33");
    EXPECT_EQ(settings().getInt("My_RomveGame"), 33);
    player.tapText("L_back");
    EXPECT_TRUE(seesBar());
    EXPECT_TRUE(player.seesLabel("400"));  // Without the level's own gold.
}

TEST_F(Result, ALevelShareAndACardShareComeOneAfterTheOtherBeforeTheBar) {
    prepare(Odds::Win);
    // winStage takes the members of the reply without the outer braces, so a further member is
    // appended with its own leading comma.
    winStage(levelUpTo(40) + R"(,"isHaveNewCards":[{"cardId":"901","list_id":"88"}])");
    player.tapText("L_back");
    // The card's details come after the level panel and before the shares, so this popup has to be
    // closed for the loop to find a share.
    closePopup();
    EXPECT_FALSE(player.sees<CardInfo>());
    // The count of one in both rounds shows that the shares do not lie on top of each other: the
    // second opens when the first is closed, and the bar has to wait for both.
    for (int share = 0; share < 2; ++share) {
        EXPECT_EQ(player.count(player.the<WeiBoShareView>()), 1);
        EXPECT_FALSE(seesBar());
        closeShare();
    }
    EXPECT_TRUE(seesBar());
}

TEST_F(Result, ALevelShareThatCannotOpenGivesWayToTheBar) {
    prepare(Odds::Win);
    // None of these texts has a place for the level.
    files::write(downloadPath(WeiBoShareView::kTextLists.file()), writePropertyList(Json::array({"Play with me"})));
    // Shares do open at level 40 in the test above, so the replaced texts are the one reason for
    // none here. They have to be in place before the win.
    winStage(levelUpTo(40));
    player.tapText("L_back");
    EXPECT_FALSE(player.sees<WeiBoShareView>());
    EXPECT_TRUE(seesBar());
}

TEST_F(Result, ALostStageUploadsNothingAndCanBeFoughtAgain) {
    prepare(Odds::Lose);
    enterStage();
    skipBattle();
    EXPECT_TRUE(player.seesText("L_gameTips17"));
    EXPECT_TRUE(player.sees(player.card("88")));
    EXPECT_EQ(realm.requestCount("taskreward_.php"), 0);

    // 3 + 3 = 6 points are enough for this stage, while 2 + 2 = 4 bring up the stamina question in
    // FightingAgainAsksAboutStaminaAndTheBag.
    hero().stamina = hero().extraStamina = 3;
    player.tapText("Msg_zlyc");
    EXPECT_EQ(hero().getpop(false), SceneType::ChapterMap);
    // The new fight must start from full values. Life or card points left over from the lost one
    // would show up in these three checks.
    EXPECT_EQ(battle().opponent.life, 2000);
    EXPECT_EQ(battle().player.life, hero().maxLife);
    EXPECT_EQ(battle().opponent.deck[0]->hp, 5000);

    // Animated, so that it needs its own queue and particles.
    untilOwnTurn();
    player.tapText("L_zdzd");
    player.until<GameOver>(kLongBattle);
}

TEST_F(Result, ADefeatNamesTheCardsItOffersAndShowsItsEmblemOnlyWithoutThem) {
    prepare(Odds::Lose);
    // The answer is queued before the fight, because skipBattle runs to the point where the report
    // goes out.
    realm.answerNext("pvpfinish_.php", kLadderReply);
    enter(BattleMode::Ladder, SceneType::Ladder);
    // Replies are held back before the battle ends, so that the moment between the report and its
    // answer lasts long enough to be looked at. Without releaseReplies the wait for GameOver below
    // would fail.
    player.holdReplies();
    skipBattle();
    EXPECT_FALSE(player.seesPicture("lost-icon.png")) << "the board waits for the result as it stands";
    player.releaseReplies();
    player.until<GameOver>();
    goBack();
    player.until(player.ofClass("PvPScene"), 3);

    enterStage();
    skipBattle();
    EXPECT_TRUE(player.seesText("L_zdsbCards"));
    EXPECT_FALSE(player.seesPicture("lost-icon.png"));

    hero().stamina = hero().extraStamina = 3;
    player.tapText("Msg_zlyc");
    // The fight is the same as before but has no extra cards to offer, so the caption must change
    // from L_zdsbCards to L_zdsb and the emblem must appear. It is cleared before skipBattle,
    // which leads straight to the defeat.
    enemy().extraCards.clear();
    skipBattle();
    EXPECT_TRUE(player.seesText("L_zdsb"));
    EXPECT_FALSE(player.seesText("L_zdsbCards")) << "it would promise cards that are not there";
    EXPECT_EQ(player.count(player.picture("lost-icon.png")), 1);
}

TEST_F(Result, FightingAgainAsksAboutStaminaAndTheBag) {
    prepare(Odds::Lose);
    enterStage();
    skipBattle();
    // With limits of 0 whatever the hero holds is too much, which brings up the question about the
    // bag. Confirming it still starts the fight, as the skipBattle below needs one.
    hero().bagLimit = hero().deckLimit = 0;
    player.tapText("Msg_zlyc");
    ASSERT_TRUE(player.seesText("L_tlbzTips1"));
    player.tapText("L_define");
    skipBattle();

    // 4 points in all are too few. Declining must lead back to the map and not leave the player on
    // the result screen.
    hero().stamina = hero().extraStamina = 2;
    player.tapText("Msg_zlyc");
    ASSERT_TRUE(player.seesText("L_tlbzTips"));
    player.tapText("L_qx");
    player.until(player.ofClass("MainScene"), 3);
    EXPECT_EQ(hero().getpop(false), SceneType::ChapterMap);
}

TEST_F(Result, FightingAgainCostsWhatTheStagesTrackAsksAndOtherwiseOffersTheMall) {
    struct Track {
        int track;
        bool normal;
        int price;
    };
    prepare(Odds::Lose);
    // Each round tests the price from both sides: stamina equal to the price starts the fight, and
    // less brings up the question.
    for (const auto [track, normal, price] : {Track{1, false, 10}, Track{2, true, 15}, Track{3, true, 20}}) {
        enterStage();
        // These are static and outlive the scene, so each round sets them anew. Otherwise the
        // track of the round before could decide the price.
        GameScene::_pointsType = track;
        GameScene::_isNormal = normal;
        skipBattle();
        // Current and extra stamina count together.
        hero().stamina = price / 2;
        // Subtracting the first half keeps the sum exact for odd prices: 15 is split into 7 and 8.
        hero().extraStamina = price - price / 2;
        player.tapText("Msg_zlyc");
        ASSERT_FALSE(player.seesText("L_tlbzTips")) << track;
        // A boss stage cannot be skipped in its first round.
        untilOwnTurn();
        player.tapText("L_zdzd");
        player.until<GameOver>(kLongBattle);
        player.wait(0.7);

        // The hero now has at most one point less than the price, such as 14 of 15.
        --hero().extraStamina;
        player.tapText("Msg_zlyc");
        ASSERT_TRUE(player.seesText("L_tlbzTips")) << track;
        // The last round leaves the question open, so that it can be accepted after the loop. The
        // earlier rounds decline it and return to MainScene, from where the next stage is entered.
        if (track == 3) break;
        player.tapText("L_qx");
        player.until(player.ofClass("MainScene"), 3);
    }
    player.tapText("L_define");
    EXPECT_TRUE(player.sees(player.ofClass("ShopLayer")));
    EXPECT_TRUE(player.seesPicture("store-stamina.png"));
}

TEST_F(Result, ADefeatsShortcutsKeepTheirCaptionsSizeAndOpenOnlyWhatIsUnlocked) {
    prepare(Odds::Lose);
    enterStage();
    skipBattle();
    // Each caption keeps the given size, unless it is too long for its button: then it alone is fitted to it, and
    // fills it. Which are too long depends on the frame's pictures and the language.
    for (const char* key : {"L_ck", "L_kpsj", "L_qhzb"}) {
        // The static_cast checks nothing at run time: the node found for the key has to be a
        // Label.
        const auto& caption = static_cast<const engine::Label&>(player.text(key).node());
        // A caption that was made smaller must still take up more than 0.8 of its button's width.
        // This catches one that shrank further than needed, for instance along with a longer
        // neighbour.
        if (caption.style().size < caption.givenSize()) {
            EXPECT_GT(caption.width(), 0.8f * caption.parent()->width()) << key;
        } else {
            EXPECT_EQ(caption.style().size, caption.givenSize()) << key;
        }
    }
    // Level 2 is too low for L_kpsj, which must answer with a box, while L_ck has to open the shop
    // at the same level.
    hero().level = 2;
    player.tapText("L_kpsj");
    EXPECT_TRUE(player.seesText("levelLimit6"));
    player.tapText("L_define");
    player.tapText("L_ck");
    EXPECT_TRUE(player.sees(player.ofClass("ShopLayer")));
    EXPECT_FALSE(player.sees<GameOver>());
    player.wait(0.5);
    goBack();
    player.until(player.ofClass("MainScene"), 3);
}

TEST_F(Result, ALadderWinRefreshesTheAwardsTwiceAndKeepsABalanceThatTheReplyLacks) {
    prepare(Odds::Win);
    hero().gems = 55;
    // Comes back as the last argument of the expected report below.
    GameScene::_revenge = "9";
    realm.answerNext("pvpfinish_.php", kLadderReply);
    enter(BattleMode::Ladder, SceneType::Ladder);
    untilOwnTurn();
    // Counted after the player's turn has come, so that requests made on the way into the fight
    // are left out and the difference of 2 belongs to its end.
    const int refreshes = realm.requestCount("day_award_num.php");
    skipBattle();
    // The expected body is built with the game's own function, so this checks the arguments and
    // not the format.
    EXPECT_EQ(realm.lastBody("pvpfinish_.php"), GenenalUpdate::getRequestData_UpdatePvpOver("77", "1", "9"));
    EXPECT_EQ(realm.requestCount("day_award_num.php"), refreshes + 2);
    EXPECT_EQ(hero().gold, 4321);
    // A balance that the reply does not name must stay at 55 and not fall to 0.
    EXPECT_EQ(hero().gems, 55);
    goBack();
    player.until(player.ofClass("PvPScene"), 3);
}

TEST_F(Result, TheTowerHearsWhetherTheConditionWasMet) {
    constexpr int kHeroMustFall = 8;
    prepare(Odds::Win);
    // The hero survives these fights, so condition 8 is not met and is reported as 0 on a new
    // floor. With a top floor of 1 the same outcome is reported as 2, and the floor still counts
    // as won.
    const struct { int condition, topFloor, win; } cases[] = {{1, 0, 1}, {kHeroMustFall, 0, 0}, {kHeroMustFall, 1, 2}};
    for (const auto& [condition, topFloor, win] : cases) {
        // The rounds share one opponent. It is filled anew first, and the round's life and
        // condition are set afterwards, so that nothing of the last fight carries over and the
        // changes stay in force.
        enemy().fillFromStageReply(enemy().reply);
        enemy().life = enemy().maxLife = 1000000;
        enemy().condition = condition;
        hero().towerTopFloor = topFloor;
        // The two answers carry different win totals, 4 and 7, so the check on towerWins shows
        // which of them was taken over.
        realm.answerNext("towerAward.php", win == 0 ? R"({"result":"5","towerinfo":{"win":"4"}})" : kFloorWon);
        enter(BattleMode::Tower, SceneType::Tower);
        player.wait(3);
        player.tapText("L_zdzd");
        player.until<GameOver>(kLongBattle);
        EXPECT_EQ(realm.lastBody("towerAward.php"), GenenalUpdate::getRequestData_UpdateTowerAward(1, win));
        EXPECT_EQ(hero().towerWins, win == 0 ? "4" : "7");
        EXPECT_EQ(player.seesText("L_GroomTips8"), win == 0);
    }
    EXPECT_EQ(hero().findTrainingItem(2)->count, 6);
    // kFloorWon arrived twice, yet the counter is just one above kMission: the same answer must
    // not be added up a second time.
    EXPECT_EQ(hero().taskNum, kMission + 1);
}

TEST_F(Result, LittleToShowStillFillsTheScreenFromTopToBottom) {
    prepare(Odds::Win);
    // Each entry pairs a name for the failure message with the steps that lead to the screen. The
    // entries run one after the other in the same game, so each sets the tower values that it
    // needs.
    const std::pair<const char*, Callback> results[] = {
        {"a stage won without goods", [this] { winStage(); }},
        {"a stage won with one material",
         [this] { winStage(R"("ma":[{"maid":"71","listid":"5","num":"1","newinsert":"1"}])"); }},
        {"a tower floor won",
         [this] {
             hero().towerTopFloor = 1;
             realm.answerNext("towerAward.php", kFloorWon);
             enter(BattleMode::Tower, SceneType::Tower);
             skipBattle();
         }},
        {"a tower floor won without its condition",
         [this] {
             hero().towerTopFloor = 1;
             enemy().fillFromStageReply(enemy().reply);
             enemy().condition = 24;
             realm.answerNext("towerAward.php", R"({"result":"2"})");
             enter(BattleMode::Tower, SceneType::Tower);
             skipBattle();
         }},
    };
    for (const auto& [name, play] : results) {
        play();
        player.wait(1.2);
        // What the screen shows, but its background, which covers all of it.
        float lowest = visible().top(), highest = visible().bottom();
        // The two limits start at the opposite edges and are moved apart by each child that
        // counts. If none counts, they stay there and both checks below fail, so an empty screen
        // cannot pass.
        for (const Ptr<Node>& child : player.the<GameOver>()->children()) {
            const Rect bounds = child->bounds();
            // A child that contains both opposite corners covers the whole view. Counting it would
            // meet both checks whatever else is shown.
            if (!child->isVisible() || (bounds.contains(visible().at(0, 0)) && bounds.contains(visible().at(1, 1)))) {
                continue;
            }
            lowest = std::min<float>(lowest, bounds.bottom());
            highest = std::max<float>(highest, bounds.top());
        }
        // With a view 640 high that starts at 0, something must reach below 160 and something
        // above 480.
        EXPECT_LT(lowest, visible().bottom() + 0.25f * visible().height()) << name;
        EXPECT_GT(highest, visible().bottom() + 0.75f * visible().height()) << name;
    }
}

TEST_F(Result, ATowerLevelUpAddsNoSecondBar) {
    prepare(Odds::Win);
    hero().towerTopFloor = 1;
    // Unlike with winStage, the whole object is written here, so the test adds the braces around
    // the members from levelUpTo.
    realm.answerNext("towerAward.php", R"({"result":"2",)" + levelUpTo(33) + "}");
    enter(BattleMode::Tower, SceneType::Tower);
    skipBattle();
    // Looked for inside the panel, so that another text with the same key in the scene is not
    // tapped.
    player.tap(player.text("L_back").in(player.ofClass("LevelUpPanel")));
    EXPECT_EQ(player.count(player.the<SceneFrameViewLayer>()), 1);
}

TEST_F(Result, TheArenaGetsTheLifeThatIsLeft) {
    prepare(Odds::Lose);
    realm.answerNext("arenaOver_.php", R"({"result":5,"more":[{"list_id":"88"},{"list_id":"60"}]})");
    enter(BattleMode::Arena, SceneType::Arena);
    skipBattle();
    // After a defeat no life is left, so 0 is reported. The hero himself must be back at full life
    // afterwards, so the report has to be made up before the life is restored.
    EXPECT_THAT(realm.lastBody("arenaOver_.php"), HasSubstr("requestType=2&heroLife=0"));
    EXPECT_EQ(hero().life, hero().maxLife);
    EXPECT_FALSE(player.sees<GameOver>());
    EXPECT_TRUE(player.sees(player.ofClass("ArenaGameOver")));
}

TEST_F(Result, TheBossPaysOnlyThroughItsAnswerToTheReport) {
    prepare(Odds::Lose);
    enterBoss(realm::Reply{{"type", "3"},
                           {"bossName", "200"},
                           {"awardsGold", "1000"},
                           {"nowawardsGold", "250"},
                           {"boss_awardsGem", "40"},
                           {"now_awardsGem", "2"}});
    EXPECT_TRUE(player.seesLabel("???"));
    skipBattle();
    EXPECT_TRUE(player.seesText("L_zdsb"));
    // The balances are sums from the reply, 1000 + 250 and 40 + 2, and they are due although the
    // fight was lost.
    EXPECT_EQ(hero().gold, 1250);
    EXPECT_EQ(hero().gems, 42);

    // The second answer names no awards, so the 7 must survive a fight that is otherwise the same.
    hero().gold = 7;
    enterBoss(realm::Reply{{"type", "0"}});
    skipBattle();
    EXPECT_EQ(hero().gold, 7);
    goBack();
    player.until(player.ofClass("WorldBoss"), 3);
}

TEST_F(Result, BossDamageBeyondTheLimitIsReplaced) {
    prepare(Odds::Win);
    hero().deck = deckOf({"1"}, 90000, 700000);
    enterBoss(realm::Reply{{"type", "0"}}, 600000);
    skipBattle();
    EXPECT_TRUE(player.seesText("L_hdzlp"));
    // The pattern takes exactly five digits up to the line's end, 10000 to 99999. Zero, a negative
    // number or six digits would not match.
    EXPECT_THAT(player.log(), testing::ContainsRegex("laveBossHp:[1-9][0-9]{4}\n"));
}

TEST_F(Result, ABossThatNeverAnswersIsLeftAfterThirtySeconds) {
    prepare(Odds::Lose);
    // Without a reply the report stays unanswered, and only the time limit can end the wait.
    enterBoss(std::nullopt);
    skipBattle();
    player.skip(27);
    EXPECT_FALSE(player.seesText("B_boss_1"));
    // 27 + 4 = 31 seconds, so the two skips lie on either side of the limit of thirty.
    player.skip(4);
    player.tapText("L_define");
    player.until(player.ofClass("WorldBoss"), 3);
}

TEST_F(Result, ALinkLostBeforeTheBossAnswersLeadsToTheLogin) {
    prepare(Odds::Lose);
    enterBoss(std::nullopt);
    skipBattle();
    // Closed after the fight, while the answer is still due. The box is the same as after the time
    // limit, but confirming it must lead to the login and not back to WorldBoss.
    SocktChat::share().closeSocket();
    player.untilText("B_boss_1");
    player.tapText("L_define");
    player.until(player.ofClass("LoginScene"), 3);
}

TEST_F(Result, SweepsShowTheirResultWithoutAFight) {
    prepare(Odds::Win);
    hero().gold = 100;
    enterSweep(BattleMode::TowerSweep, R"({"gold":"160","t_r":"2","groom":[{"groomid":"5","listid":"2","num":"3"}]})");
    // A sweep must go to its result without setting up a battle layer.
    EXPECT_EQ(GameLayer::showLayer(), nullptr);
    // The reply holds the new total of 160, and the screen shows the gain: 160 - 100 = 60.
    EXPECT_TRUE(player.seesLabel("60"));
    EXPECT_EQ(hero().towerSweeps, 2);

    enterSweep(BattleMode::StageSweep, R"({"gold":"200","m_r":"3"})");
    EXPECT_EQ(hero().gold, 200);
    EXPECT_EQ(hero().mapSweeps, 3);
    EXPECT_EQ(hero().taskNum, kMission + 1);
}

// One refused report: the answer's code for a mode and endpoint, the text key that must be shown,
// and the scene class that the box must lead to.
struct Refusal {
    const char* name;
    BattleMode mode;
    const char* endpoint;
    const char* code;
    const char* message;
    const char* destination;
};

class Refused : public BattleTest, public testing::WithParamInterface<Refusal> {};

TEST_P(Refused, TheBoxLeadsOut) {
    const Refusal& refusal = GetParam();
    const bool tower = refusal.mode == BattleMode::Tower;
    // The tower is fought to a defeat, so that a code of 2 contradicts the outcome. After a won
    // floor the same code is accepted, as in ATowerLevelUpAddsNoSecondBar.
    prepare(tower ? Odds::Lose : Odds::Win);
    hero().towerTopFloor = 1;
    realm.answerNext(refusal.endpoint, Json::object({{"result", refusal.code}}).dump());
    enter(refusal.mode, tower                                ? SceneType::Tower
                        : refusal.mode == BattleMode::Ladder ? SceneType::Ladder
                                                             : SceneType::ChapterMap);
    skipBattle();
    EXPECT_TRUE(player.seesText(refusal.message)) << player.screen();
    EXPECT_FALSE(player.sees<GameOver>());
    player.tapText("L_define");
    player.until(player.ofClass(refusal.destination), 3);
}

// The same code can lead to different places: 6 ends in MainScene after a stage, in PvPScene after
// a ladder fight and in LoginScene after a tower floor. A new row needs its own scene, not one
// copied from another mode.
const Refusal kRefusals[] = {
    {"StageUnknown", BattleMode::Stage, "taskreward_.php", "9", "s_Tips3", "MainScene"},
    {"StageCheat", BattleMode::Stage, "taskreward_.php", "6", "Msg_M_wg", "MainScene"},
    {"StageElsewhere", BattleMode::Stage, "taskreward_.php", "4", "s_Tips4", "LoginScene"},
    {"LadderCheat", BattleMode::Ladder, "pvpfinish_.php", "6", "Msg_M_wg", "PvPScene"},
    {"TowerWonButLost", BattleMode::Tower, "towerAward.php", "2", "s_Tips3", "MainScene"},
    {"TowerUnknown", BattleMode::Tower, "towerAward.php", "3", "s_Tips3", "MainScene"},
    {"TowerCheat", BattleMode::Tower, "towerAward.php", "6", "Msg_M_wg", "LoginScene"},
    {"TowerSession", BattleMode::Tower, "towerAward.php", "4", "s_Tips1", "LoginScene"},
};
// The name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Results, Refused, testing::ValuesIn(kRefusals),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace game
