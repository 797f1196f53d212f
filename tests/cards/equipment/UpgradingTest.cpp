/*
 * Exercises the upgrade screen, where a piece is carried onto the panel and each press orders one
 * more level from the realm. The reply gives the piece its new values, and if the piece is worn,
 * each card gains the difference. Some tests script the reply or raise the game's own copy of the
 * player's level, to tell the game's checks from the realm's. Others follow the drag itself: which
 * piece it takes up, how far it must go, and what a miss does.
 */
#include "tests/cards/equipment/EquipmentTest.h"

namespace game {
namespace {

constexpr const char* kEndpoint = "upgradeequipment_.php";

class Upgrading : public EquipmentTest {
protected:
    void place(int kind) { carry(tile(kind), anvil()); }
    void pressUpgrade() { tapRow("equipUP-12"); }
};

TEST_F(Upgrading, AWornPieceStrengthensEveryCardAndAnotherNone) {
    // The gold pays for exactly one upgrade of the helm and two of the sword, so the last press
    // finds the purse empty.
    startWith({.pieces = {{kSword, 0, true}, {kHelm}}, .gold = 350});
    const int life = hero().deck[0]->hp;
    const int attack = hero().bag[0]->atk;
    open("L_qhzb");
    place(kHelm);
    EXPECT_TRUE(player.seesLabel("LV0-LV1") && player.seesLabel("18+2")) << player.screen();
    actOverBrokenConnection(kEndpoint, [this] { pressUpgrade(); });
    EXPECT_EQ(realm.lastBody(kEndpoint), format("eqid={}&DeviceID=test", pieceIds[kHelm]));
    // Level 1 in brackets, and 18 life plus the 2 that one level adds.
    EXPECT_THAT(tile(kHelm).text(), testing::AllOf(testing::HasSubstr("(1)"), testing::HasSubstr("+20")));
    EXPECT_TRUE(player.heard("Strengthen.wav"));

    player.tapPicture("equip-icon04.png");
    place(kSword);
    // Back to the helms' tab while the sword lies on the panel: the presses must upgrade the piece
    // on the panel, not one from the list in view.
    player.tapPicture("equip-icon01.png");
    pressUpgrade();
    pressUpgrade();
    EXPECT_TRUE(player.seesLabel("LV2-LV3"));
    EXPECT_EQ(hero().gold, 0);
    // Two levels of the worn sword give 2 attack. The helm was upgraded too but is not worn, so
    // life stays as it was.
    EXPECT_EQ(hero().bag[0]->atk, attack + 2);
    EXPECT_EQ(hero().deck[0]->hp, life);
    pressUpgrade();
    acknowledge("Msg_jbbz1");
    expectFreshLoginAgrees();
}

TEST_F(Upgrading, CardsGainWhatTheReplyRaisedSoThatTakingThePieceOffRestoresThem) {
    startWith({.pieces = {{kHelm, 0, true}}});
    // Read while the helm is worn, so its 18 life is already included.
    const int life = hero().bag[0]->hp;
    open("L_qhzb");
    place(kHelm);
    // Raised by 5, not by the 2 that the piece gains a level.
    realm.answerNext(kEndpoint, R"({"result":"2","level":"1","hp":"23","atk":"0","upgold":"500","sale":"300",)"
                                R"("shareaward":"0"})");
    pressUpgrade();
    EXPECT_EQ(hero().bag[0]->hp, life + 5);

    goBack();
    open("L_cdzb");
    player.drag(piece(kHelm).in(figure()), visible().at(0.6f, 0.4f));
    // The helm now has 23 life: life + 5 - 23 is life - 18. Had the cards gained only the usual 2,
    // taking it off would leave them 3 too low.
    EXPECT_EQ(hero().bag[0]->hp, life - 18);
}

TEST_F(Upgrading, TakesUpThePieceThatWasPressedThoughTheListScrolledBeneath) {
    Belongings held{.pieces = {{kGuardHelm}}};
    // Thirteen more pieces, so that the list has something to scroll.
    for (int i = 0; i < 13; ++i) held.pieces.push_back({kHelm});
    startWith(held);
    open("L_qhzb");
    const Point start = tile(kGuardHelm).centre();
    player.press(start);
    // Moves the list along with the finger, so the tile under it need no longer be the one that
    // was pressed when the leftward move lifts a piece.
    player.moveTo(start + Point(0, 120));
    player.moveTo(start + Point(-48, 120));
    player.moveTo(anvil().centre());
    player.release();
    EXPECT_TRUE(player.sees(piece(kGuardHelm).in(anvil()))) << player.screen();
}

TEST_F(Upgrading, TheSwirlPlaysWithinThePanelInEitherFrame) {
    inEachFrame([&] {
        startWith({.pieces = {{kHelm}}, .gold = 5000});
        open("L_qhzb");
        place(kHelm);
        pressUpgrade();
        const Rect panel = anvil()->worldBounds();
        int seen = 0;
        // Looks 30 times at steps of 0.05, about 1.5 seconds of the animation.
        for (int step = 0; step < 30; ++step, player.wait(0.05)) {
            for (const engine::Node* swirl : player.picture("Eq_*.png").all()) {
                const Rect box = swirl->worldBounds();
                ++seen;
                // Two opposite corners inside a rectangle put the whole box inside it.
                EXPECT_TRUE(panel.contains(box.origin) && panel.contains(box.at(1, 1))) << "step " << step;
            }
        }
        // Without this the test would pass if no swirl ever appeared.
        EXPECT_GT(seen, 0);
    });
}

TEST_F(Upgrading, ARetryIsNotChargedButAnIdenticalOrderIs) {
    startWith({.pieces = {{kHelm}}, .gold = 5000});
    open("L_qhzb");
    place(kHelm);
    // Two replies are lost, for the press and for its first retry, so the second retry is the one
    // that gets its answer. Three sendings must make one level.
    realm.loseNextReply(kEndpoint);
    realm.loseNextReply(kEndpoint);
    pressUpgrade();
    player.tapPicture("Login-BN01.png");
    player.tapPicture("Login-BN01.png");
    EXPECT_EQ(hero().equipment[0]->level, 1);
    const std::string body = realm.lastBody(kEndpoint);
    pressUpgrade();
    // The new order reads just like the retried one, so the body alone cannot tell a retry from a
    // second order. Level 2 shows that it was counted.
    EXPECT_EQ(realm.lastBody(kEndpoint), body);
    EXPECT_EQ(hero().equipment[0]->level, 2);
    expectFreshLoginAgrees();
}

TEST_F(Upgrading, FailedAttemptsArePaidForUpToTheHighestLevel) {
    startWith({.pieces = {{kHelm, 4, true}}, .gold = 900000});
    open("L_qhzb");
    place(kHelm);
    int failures = 0;
    // Goes on through failures until the highest level; the bound of 100 stops a realm that
    // refuses for good.
    while (hero().equipment[0]->level < 10 && failures < 100) {
        // A reference, so helm.level below is the level after the press, while level and goldAfter
        // keep what held before it.
        const Equipment& helm = *hero().equipment[0];
        const int level = helm.level;
        const int goldAfter = hero().gold - helm.upGold;
        pressUpgrade();
        ASSERT_EQ(hero().gold, goldAfter);
        // The failure message has to appear exactly when the level did not rise. The gold is gone
        // either way.
        EXPECT_EQ(player.seesText("Msg_zbsjsb"), helm.level == level);
        failures += helm.level == level;
        player.wait(0.4);
    }
    EXPECT_GT(failures, 0);
    EXPECT_TRUE(player.seesLabel("Max"));
    pressUpgrade();
    acknowledge("Msg_zbzdj");
    // The panel will not take a piece that is at its highest level, and ends up empty.
    place(kHelm);
    acknowledge("Msg_zbzd");
    EXPECT_EQ(anvil().text(), "");
    expectFreshLoginAgrees();
}

TEST_F(Upgrading, APieceStaysNearThePlayersLevel) {
    startWith({.pieces = {{kHeroHelm, 2}}});
    open("L_qhzb");
    place(kHeroHelm);
    expectRefusalsCostNothing(kEndpoint, {{5, "Msg_zbzdj"}, {6, "Msg_sxjbbz"}}, [this] { pressUpgrade(); });
    pressUpgrade();
    EXPECT_TRUE(player.seesLabel("LV3-LV4"));
    pressUpgrade();
    acknowledge("Msg_djbg");

    // Raises only the level that the game holds, which lets the press past the game's own check
    // and on to the realm.
    ++hero().level;
    pressUpgrade();
    EXPECT_EQ(hero().equipment[0]->level, 3) << "the realm keeps the rule too";
}

TEST_F(Upgrading, OnlyALeftwardDragTakesAPieceUpAndAMissClearsThePanel) {
    startWith({.pieces = {{kHelm}}});
    open("L_qhzb");
    // The empty box shows what it will hold, and the piece's lines take its place.
    EXPECT_TRUE(player.seesPicture("equip-PUtext-none.png"));
    player.drag(tile(kHelm), anvil());
    const Point start = tile(kHelm).centre();
    // To the right, and then 29 to the left: neither lifts the piece, so the panel keeps its own.
    // The drag of 31 does lift it, and letting go outside the panel clears that.
    player.drag(start, start + Point(90, 0));
    player.drag(start, start - Point(29, 0));
    EXPECT_TRUE(player.seesLabel("LV0-LV1") && !player.seesPicture("equip-PUtext-none.png"));
    player.drag(start, start - Point(31, 0));
    EXPECT_TRUE(player.seesPicture("equip-PUtext-none.png") && !player.seesLabel("LV0-LV1"));
    pressUpgrade();
    acknowledge("Msg_mysjzb");

    // This result ends the stay in the game: a message appears and the login scene follows.
    realm.answerNext(kEndpoint, R"({"result":"4"})");
    place(kHelm);
    player.tapPicture("MBN-equipUP-12.png");
    player.untilText("s_Tips4");
    EXPECT_TRUE(shows("LoginScene"));
}

}  // namespace
}  // namespace game
