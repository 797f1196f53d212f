/*
 * Checks the arena's result screen and the ways out of it with prepared server replies. SetUp puts
 * the player into a run before the arena opens, and loseWith prepares the reply before losing the
 * fight that fetches it. What appears afterwards, such as chests, awards or cards on offer,
 * follows from the fields of that reply. A test that ends up outside the arena has to open it
 * again before the next fight.
 */
#include "tests/arena/PvpTest.h"

namespace game {
namespace {

class ArenaResults : public PvpTest {
protected:
    void SetUp() override {
        beInRun(0);
        startAtArena();
    }

    void loseWith(std::string reply) {
        answerFight(std::move(reply));
        fightOn(Odds::Lose);
    }
};

TEST_F(ArenaResults, ChestsFollowTheWins) {
    // A grade without a picture of its own shows none.
    const struct {
        // shown is the number of chests on the screen, and toOpen how many must be opened before
        // the player may leave. After 2 wins, one of four is enough.
        int wins, shown, toOpen, grade;
        const char* gradePicture;
    } cases[] = {{2, 4, 1, 5, "evaluation_B13.png"},
                 {3, 5, 2, 3, nullptr},
                 {5, 6, 3, 9, "evaluation_S13.png"},
                 {7, 0, 0, 10, "evaluation_SSS13.png"}};
    for (const auto& [wins, shown, toOpen, grade, gradePicture] : cases) {
        loseWith(Json::object({{"result", 4}, {"winTimes", wins}, {"winGrade", grade}}).dump());
        EXPECT_EQ(chests().count(), shown);
        player.wait(0.3);  // The grade's animation ends on its last frame.
        // The wildcard matches a picture of any grade, so a grade without one must show none at
        // all, not merely a different one.
        EXPECT_EQ(player.seesPicture("evaluation_*.png"), gradePicture != nullptr) << grade;
        if (gradePicture) {
            EXPECT_TRUE(player.seesPicture(gradePicture)) << player.screen();
        }
        for (int opened = 0; opened < toOpen; ++opened) {
            // The button has to stay disabled until the last required chest is open. Seven wins
            // require none, so the loop is skipped.
            EXPECT_FALSE(player.text("L_define").enabled());
            openChest();
        }
        leaveResult();
        // The next case fights from the arena, so a wrong screen ends the test here.
        ASSERT_TRUE(player.sees<ArenaLayer>()) << wins;
    }
}

TEST_F(ArenaResults, OnlyTheLastFingerLiftedOpensAChest) {
    loseWith(R"({"result":4,"winTimes":5,"winGrade":5})");
    player.press(chests().nth(0));
    player.press(chests().nth(1), 1);
    // Lifts the first finger while the second still rests on its chest, so the six chests remain.
    player.release();
    EXPECT_EQ(chests().count(), 6);
    player.release(1);
    EXPECT_EQ(chests().count(), 5);

    // A phone that takes the fingers away, for a call, leaves none down.
    player.press(chests().nth(0));
    player.press(chests().nth(1), 1);
    director().touches().cancelled();
    // A finger still counted as down would keep this tap from being the last lift, and the chest
    // would stay shut.
    player.tap(chests().nth(0));
    EXPECT_EQ(chests().count(), 4);

    // One finger pressed again, its lift lost, is cancelled alone and still counts as down.
    player.press(chests().nth(0));
    player.press(chests().nth(1), 1);
    player.press(chests().nth(1), 1);
    // The first finger is still down, so this lift opens nothing; the next one does.
    player.release(1);
    EXPECT_EQ(chests().count(), 4);
    player.release();
    EXPECT_EQ(chests().count(), 3);
}

TEST_F(ArenaResults, AwardsAreHeldBeforeTheyAreRevealed) {
    const int gold = hero().gold;
    // An arbitrary mark, which shows below whether the game has set a status of its own.
    player.host.recordingStatus = 7;
    loseWith(R"({"result":4,"winTimes":5,"mustGetGold":100,"awardArray":[{"awardType":1,"awardNum":23},
        {"awardType":6,"awardId":901,"list_id":"44"},{"awardType":5,"awardId":2,"awardNum":3,"addSelfId":"77"}]})");
    EXPECT_NE(player.host.recordingStatus, 7);
    // The awards are the hero's before a chest is touched, so closing the game early would not
    // lose them.
    EXPECT_EQ(hero().gold, gold + 23);
    EXPECT_TRUE(hero().findCard("901") && hero().hasCollected("44"));
    EXPECT_EQ(hero().findTrainingItem(2)->count, 3);

    openChest();
    // The chest shows 123: the 100 of mustGetGold and the 23 of the gold award.
    EXPECT_TRUE(player.seesLabel("123"));
    player.tap(chests());
    EXPECT_TRUE(player.sees(player.card("44").in(player.ofClass("CardInfo"))));
    player.tap({20, 320});
    openChest();
    EXPECT_TRUE(player.seesPicture("upGD-iconBG.png"));
}

TEST_F(ArenaResults, ARunWithoutWinsOffersCardsAndTheShop) {
    loseWith(R"({"result":5,"winTimes":0,"more":[{"list_id":"44"}]})");
    player.tap(player.card("44"));
    EXPECT_TRUE(shows("CardInfo"));
    player.tap({20, 320});
    player.tapText("L_ck");
    EXPECT_TRUE(shows("ShopLayer"));
    goBack();
    EXPECT_TRUE(isAtHome());
}

TEST_F(ArenaResults, TheSeasonsEndLeadsHome) {
    loseWith(R"({"result":5,"winTimes":0,"isArenaEnd":1})");
    const int requests = realm.requestCount("arenaInfo.php");
    leaveResult();
    EXPECT_TRUE(isAtHome());
    // The end was already in the reply, so the way home does not ask for the arena's state.
    EXPECT_EQ(realm.requestCount("arenaInfo.php"), requests);

    openArena();
    fightOn(Odds::Win);
    // The other way to learn of the end: after a win, the arena's own state is refused on leaving.
    realm.answerNext("arenaInfo.php", R"({"result":119})");
    leaveResult();
    EXPECT_TRUE(isAtHome());
}

TEST_F(ArenaResults, NoAnswerLeavesThePlayerWithoutAWayOut) {
    // Plays up to the message by hand, because these codes interrupt the usual way to the result.
    const auto fightAndHear = [this](int code, const char* key) {
        answerFight(Json::object({{"result", code}}).dump());
        tapRow("PVP-23");
        skipBattle();
        player.untilText(key);
        player.tapText("L_define");
    };
    fightAndHear(-1, "F_wlbgl_cs");
    // Code -1 still leads to a result screen, whereas 42 sends the player home and -2 back to the
    // login.
    player.until<ArenaGameOver>();
    leaveResult();
    goBack();

    beInRun(0);
    openArena();
    fightAndHear(42, "s_Tips3");
    EXPECT_TRUE(isAtHome());

    openArena();
    fightAndHear(-2, "Msg_M_wg");
    EXPECT_TRUE(shows("LoginScene"));
}

}  // namespace
}  // namespace game
