/*
 * Checks which stages the realm lets a player fight, what a win costs and opens, and when a sweep
 * is allowed. The tests set level, stamina and open stages directly through withAda(), then send
 * requests and compare the replies and the profile. A result of 2 means success.
 */
#include "tests/realm/support/RealmTest.h"

namespace realm::testing {
namespace {

class Stages : public RealmTest {
protected:
    static std::string mission(int stage, int difficulty) {
        return engine::format("missionId={}&missionType={}", stage, difficulty);
    }
    engine::Json win(int stage, int difficulty = 1) {
        return client.call("taskreward_.php", mission(stage, difficulty));
    }
    engine::Json sweep(int stage, int difficulty = 1) {
        return client.call("Task_Raids_.php", engine::format("task_id={}&task_type={}", stage, difficulty));
    }
    void setStamina(int stamina) {
        withAda([=](Player& me) { me.setBalance(Currency::Stamina, stamina); });
    }
};

TEST_F(Stages, TheFirstDozenWinsFollowTheTutorialsLevels) {
    constexpr int kLevelAfter[] = {1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 9, 10};
    int level = 1;
    for (int stage = 1; stage <= std::ssize(kLevelAfter); ++stage) {
        const engine::Json reply = win(stage);
        // The reply names a level only when one was gained, so otherwise the last one is carried
        // over: stages 8 and 11 leave it at 7 and 9.
        if (!reply["isUpgrade"].empty()) level = reply["isUpgrade"]["level"].toInt();
        EXPECT_EQ(level, kLevelAfter[stage - 1]) << "stage " << stage;
        EXPECT_EQ(reply["missID"].toInt(), stage + 1);
    }
}

TEST_F(Stages, OnlyOpenStagesAreFoughtAndPaid) {
    withAda([](Player& me) {
        me.setLevel(30);
        // One entry for each difficulty. The second and third tracks move in steps of three: at
        // difficulty 2 stage 6 is open, 9 is not open yet, and 4 is not on the track.
        me.nextStage = {12, 6, 3};
    });
    const struct {
        int stage, difficulty;
        bool open;
    } cases[] = {{12, 1, true}, {1, 1, true},  {6, 2, true},   {3, 3, true},  {13, 1, false}, {9, 2, false},
                 {6, 3, false}, {4, 2, false}, {91, 1, false}, {0, 1, false}, {3, 0, false},  {3, 4, false}};
    for (const auto& [stage, difficulty, open] : cases) {
        EXPECT_EQ(client.resultOf("downloadtask.php", mission(stage, difficulty)) == 2, open) << stage;
        if (!open) {
            // A reward can be asked for without a download before it, so it needs its own refusal.
            EXPECT_NE(win(stage, difficulty)["result"].toInt(), 2) << stage;
        }
    }
    // Neither the downloads nor the refused wins cost stamina.
    EXPECT_EQ(profile()["heroinfo"]["curstamina"].toInt(), 150);

    EXPECT_EQ(win(6, 2)["miss2ID"].toInt(), 9);
    EXPECT_EQ(win(3, 3)["miss3ID"].toInt(), 6);
    // Winning a stage again costs its 20 stamina but opens nothing further: the third track stays
    // at 6 and the first at 12.
    const engine::Json again = win(3, 3);
    EXPECT_EQ(again["miss3ID"].toInt(), 6);
    EXPECT_EQ(again["missID"].toInt(), 12);
    EXPECT_EQ(again["curSt"].toInt(), 150 - 15 - 20 - 20);

    setStamina(9);
    EXPECT_NE(win(12)["result"].toInt(), 2);
    EXPECT_EQ(profile()["heroinfo"]["taskNum"].toInt(), 12);
}

TEST_F(Stages, ASweepChecksItsAllowanceTheTrackAndTheWholeCost) {
    withAda([](Player& me) {
        me.setLevel(60);
        me.nextStage = {10, 6, 3};
    });
    EXPECT_EQ(sweep(1)["result"].toInt(), 5);
    withAda([](Player& me) { me.vipPoints = vipBenefitsAt(2).points; });
    // Stage 10 at difficulty 1 and stage 3 at difficulty 3 are the next to be won on their tracks,
    // so they cannot be swept yet.
    EXPECT_EQ(sweep(10)["result"].toInt(), 6);
    EXPECT_EQ(sweep(3, 3)["result"].toInt(), 6);
    // This sweep costs 50, as the step from 125 to 75 below shows. With 49 it is refused outright
    // and not done in part.
    setStamina(49);
    EXPECT_EQ(sweep(1)["result"].toInt(), 7);

    // Exactly enough for both sweeps: 125 - 50 - 75 = 0. The 75 is five times the 15 that a win at
    // difficulty 2 costs.
    setStamina(125);
    EXPECT_EQ(sweep(1)["curSt"].toInt(), 75);
    const engine::Json boss = sweep(3, 2);
    EXPECT_EQ(boss["curSt"].toInt(), 0);
    EXPECT_EQ(boss["m_r"].toInt(), 2);
    EXPECT_GT(boss["gold"].toInt(), loginReply["heroinfo"]["gold"].toInt());
}

}  // namespace
}  // namespace realm::testing
