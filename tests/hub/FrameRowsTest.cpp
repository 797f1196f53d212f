/*
 * Checks which rows the frame bar offers on each screen, in which order and with which captions.
 * The rows are worked out from the hero's level, tower progress and tutorial flags at the moment
 * of the call, so the tests start at home, change that shared state and ask again. Tags are
 * compared as one string of numbers, captions and pictures row by row.
 */
#include "Classes/hub/bar/FrameRows.h"

#include "tests/hub/HubTest.h"

namespace game {
namespace {

using enum SceneType;
using FrameRowsTest = HubTest;

/// The tags as they travel, top to bottom.
std::string tagsOf(SceneType screen) {
    // Joined into one string, the numbers make order, gaps and duplicates count in a single
    // comparison; a screen without rows gives an empty string.
    std::vector<std::string> tags;
    for (const auto& row : frameRows(screen, false)) tags.push_back(std::to_string(static_cast<int>(row.tag)));
    return join(tags, " ");
}

TEST_F(FrameRowsTest, EachScreenHasItsRows) {
    startAtHome();
    hero().towerTopFloor = 3;
    // Keyed by the screen's numeric code. A code left out, such as 1, is expected to have the
    // single row 44, while an empty string stands for no rows at all, as for 14.
    const std::map<int, std::string> special = {{-1, ""},
                                                {0, "2 6 5 3 1 4 37"},
                                                {2, "30 44"},
                                                {3, "32 44"},
                                                {4, "31 44"},
                                                {5, "33 34 44"},
                                                {7, "7 1 3 44"},
                                                {9, "10 11 7 44"},
                                                {10, "12 11 44"},
                                                {11, "7 8 11 44"},
                                                {12, "11 44"},
                                                {14, ""},
                                                {16, "36 17 35 44"},
                                                {18, "20 17 43 3 1 44"},
                                                {19, "18 3 44"},
                                                {20, "19"},
                                                {21, "22 21 41 23 24 44"},
                                                {22, "25 44"},
                                                {24, "27 26 44"},
                                                {25, "28 44"},
                                                {27, "29 44"},
                                                {28, "29 44"},
                                                {35, "38 39 6 44"},
                                                {39, "42"},
                                                {40, "9 11 44"},
                                                {42, ""}};
    for (int code = -1; code <= 42; ++code) {
        const auto screen = static_cast<SceneType>(code);
        EXPECT_EQ(tagsOf(screen), special.contains(code) ? special.at(code) : "44") << code;
        // The second argument can change a caption, so the rows are fetched again with it set.
        // Their pictures must share one size, and their caption keys must lead to words.
        for (const auto& row : frameRows(screen, true)) {
            EXPECT_EQ(pictureSize(row.picture()), pictureSize("MBN-pub-04.png")) << row.art;
            EXPECT_NE(text(row.captionKey), "") << row.art;
        }
    }
}

TEST_F(FrameRowsTest, NewPlayersAreShownLess) {
    startAtHome();
    hero().level = 6;
    EXPECT_EQ(tagsOf(CardUpgrade), "10 44");
    hero().level = 7;
    // Level 7 is where rows 11 and 7 join the upgrade screen; at 6 both are missing.
    EXPECT_EQ(tagsOf(CardUpgrade), "10 11 7 44");
    EXPECT_EQ(tagsOf(StageWon), "44");
    hero().level = 8;
    EXPECT_EQ(tagsOf(StageLost), "29 44");

    hero().guide = 0;
    tutorial::mark(tutorial::kTraining, false);
    EXPECT_EQ(tagsOf(CardTraining), "12 44");
    tutorial::mark(tutorial::kTraining);
    EXPECT_EQ(tagsOf(CardTraining), "12 11 44");
}

TEST_F(FrameRowsTest, TheTowersTutorialOffersOneWayAtATime) {
    startAtHome();
    hero().guide = 0;
    hero().towerTopFloor = 0;
    tutorial::mark(tutorial::kTower, false);
    tutorial::mark(tutorial::kTowerFought);
    EXPECT_EQ(tagsOf(Tower), "20") << "a lost first fight is fought again";
    // Asking for the rows is no pure read here: with no floor won it also clears the mark set
    // above, so the mark has to be set again for the next case.
    EXPECT_FALSE(tutorial::done(tutorial::kTowerFought));

    hero().towerTopFloor = 1;
    tutorial::mark(tutorial::kTowerFought);
    EXPECT_EQ(tagsOf(Tower), "3");
    tutorial::mark(tutorial::kTower);
    EXPECT_EQ(tagsOf(Tower), "20 17 43 3 1 44");
}

TEST_F(FrameRowsTest, CaptionsFollowTheResetAndTheArenaRun) {
    startAtHome();
    hero().towerTopFloor = 1;
    hero().towerReset = 0;
    EXPECT_EQ(frameRows(Tower, false)[1].captionKey, "Msg_mfcz");
    // With the reset at 0 the tower's second caption changes, but the world boss's does not.
    EXPECT_EQ(frameRows(WorldBoss, false)[1].captionKey, "Meg_cz");
    hero().towerReset = 1;
    EXPECT_EQ(frameRows(Tower, false)[1].captionKey, "Meg_cz");
    EXPECT_EQ(frameRows(Arena, false)[0].captionKey, "Msg_ksjd");
    EXPECT_EQ(frameRows(Arena, true)[0].captionKey, "Msg_jxjd");
}

}  // namespace
}  // namespace game
