/*
 * Tests the screen where pieces are carried onto a figure and taken off again. Each change alters
 * the cards at once but stays within the game; leaving the screen sends the ids of everything worn
 * in one request, and sends none if the outcome equals what was saved. If the realm refuses, the
 * screen stays and all changes are taken back. The tests also settle which touches count as
 * lifting a piece and which belong to the list.
 */
#include "tests/cards/equipment/EquipmentTest.h"

namespace game {
namespace {

constexpr const char* kEndpoint = "updateEQOrder.php";

class Wearing : public EquipmentTest {
protected:
    void wear(int kind) { carry(tile(kind), figure()); }
    void takeOff(int kind) { player.drag(piece(kind).in(figure()), visible().at(0.6f, 0.4f)); }
    bool isOnFigure(int kind) { return player.sees(piece(kind).in(figure())); }
    // The text of the plate with the sums, its labels joined by a bar: life caption, life, attack
    // caption, attack.
    std::string totals() { return player.picture("CMbn-L_BG.png").text(); }
};

TEST_F(Wearing, ChangesEveryCardAtOnceAndIsSavedOnLeaving) {
    startWith({.pieces = {{kHelm, 0, true}, {kGuardHelm}, {kSword}}});
    const int life = hero().bag[0]->hp;
    const int attack = hero().deck[0]->atk;
    open("L_cdzb");
    wear(kGuardHelm);
    EXPECT_FALSE(isOnFigure(kHelm));
    player.tapPicture("equip-icon04.png");
    wear(kSword);
    // The guard helm takes the helm's place, so its 36 life comes and the helm's 18 goes.
    EXPECT_EQ(hero().bag[0]->hp, life + 36 - 18);
    EXPECT_EQ(hero().deck[0]->atk, attack + 12);
    // The plate sums the equipment alone, without the cards' own values.
    EXPECT_EQ(totals(), text("L_zbxljc") + "|36|" + text("L_zbgjjc") + "|12");

    actOverBrokenConnection(kEndpoint, [this] { goBack(); });
    EXPECT_EQ(realm.lastBody(kEndpoint), format("eqids={}%2C{}&DeviceID=test", pieceIds[kGuardHelm], pieceIds[kSword]));
    EXPECT_FALSE(player.sees<userInfo>());
    expectFreshLoginAgrees();
}

TEST_F(Wearing, TakingEverythingOffIsSavedOnTheWayToTheUpgrade) {
    startWith({.pieces = {{kSword, 3, true}}});
    open("L_cdzb");
    // Let go at this spot the sword stays on; takeOff lets go further into the screen.
    player.drag(piece(kSword), visible().at(0.1f, 0.1f));
    EXPECT_TRUE(isOnFigure(kSword));
    takeOff(kSword);
    EXPECT_FALSE(isOnFigure(kSword));
    EXPECT_TRUE(player.sees(tile(kSword))) << "the list turns to the piece's type";

    // Leaving for the upgrade screen has to save too, here with no piece worn any more.
    tapRow("equipUP-12");
    EXPECT_TRUE(player.sees<EquipmentUpLayer>());
    expectFreshLoginAgrees();
}

TEST_F(Wearing, WhatChangesNothingSendsNothing) {
    startWith({.pieces = {{kHelm}, {kDragonHelm}}});
    const auto before = belongings();
    open("L_cdzb");
    // This helm asks for level 40, so the game turns it down itself without a request.
    wear(kDragonHelm);
    acknowledge("L_zbcdTips");
    carry(tile(kHelm), visible().at(0.6f, 0.1f));
    EXPECT_TRUE(player.sees(tile(kHelm)));

    // The finger goes all the way to the figure in moves of 9. The distance would do for a lift,
    // but no single move does.
    Point finger = tile(kHelm).centre();
    player.press(finger);
    while (!figure()->contains(finger)) player.moveTo(finger = finger - Point(9, 0));
    player.release();
    EXPECT_FALSE(isOnFigure(kHelm)) << "short steps never lift a piece";

    wear(kHelm);
    // Worn and taken off again, the helm ends as it was saved, so leaving has nothing to send.
    takeOff(kHelm);
    goBack();
    EXPECT_FALSE(player.sees<userInfo>());
    EXPECT_EQ(realm.requestCount(kEndpoint), 0);
    EXPECT_EQ(belongings(), before);
}

TEST_F(Wearing, OnlyAListThatCanScrollKeepsASteepFingerForItself) {
    // Nine helms fill a list that can scroll, while the sword has its tab to itself.
    std::vector<Piece> pieces(9, Piece{kHelm});
    pieces.push_back({kSword});
    startWith({.pieces = pieces});
    open("L_cdzb");
    // Upwards first, then over to the figure.
    const auto steeply = [this](int kind) {
        const Point start = tile(kind).centre();
        player.press(start);
        player.moveTo(start + Point(0, 60));
        player.moveTo(figure());
        player.release();
    };
    steeply(kHelm);
    EXPECT_FALSE(isOnFigure(kHelm)) << "a long list scrolls";
    player.tapPicture("equip-icon04.png");
    steeply(kSword);
    EXPECT_TRUE(isOnFigure(kSword)) << "a short list only bounces under the finger";
}

TEST_F(Wearing, ATabPressedByAnotherFingerPutsTheLiftedPieceBack) {
    startWith({.pieces = {{kHelm}, {kSword}}});
    const auto before = belongings();
    open("L_cdzb");
    const Point start = tile(kHelm).centre();
    player.press(start);
    player.moveTo(start - Point(48, 0));
    ASSERT_TRUE(player.sees(piece(kHelm)));
    // A second finger changes the tab while the first still holds the helm. The list now shows
    // swords, so a helm still in sight could only be the lifted one.
    player.press(player.picture("equip-icon04.png"), 1);
    player.release(1);
    EXPECT_FALSE(player.sees(piece(kHelm))) << "nothing follows the first finger";
    player.moveTo(figure());
    player.release();
    EXPECT_FALSE(isOnFigure(kHelm));
    EXPECT_EQ(belongings(), before);

    // Shows that the broken-off drag left nothing behind that would block the next.
    wear(kSword);
    EXPECT_TRUE(isOnFigure(kSword));
}

TEST_F(Wearing, ARefusedSaveTakesBackFlagsBonusesAndTotals) {
    startWith({.pieces = {{kHelm, 0, true}, {kGuardHelm}}});
    const auto before = belongings();
    open("L_cdzb");
    const std::string totalsBefore = totals();
    wear(kGuardHelm);
    // Lowers the level in the realm only. The guard helm asks for level 10, so the game lets it be
    // worn and the realm refuses to save it.
    arrange([](realm::Player& me) { me.setLevel(9); });
    goBack();
    acknowledge("L_zbcdsbTips");
    EXPECT_EQ(belongings(), before);
    EXPECT_EQ(totals(), totalsBefore);
    EXPECT_TRUE(isOnFigure(kHelm));
    // The first attempt to leave ended in the refusal. With the old state back there is nothing to
    // save, so this one succeeds.
    goBack();
    EXPECT_FALSE(player.sees<userInfo>());
    expectFreshLoginAgrees();
}

TEST_F(Wearing, ARefusalOnTheWayBackFromTheGemShopIsNotHiddenByIt) {
    startWith({.pieces = {{kHelm}, {kGuardHelm}}});
    open("L_cdzb");
    wear(kGuardHelm);
    arrange([](realm::Player& me) { me.setLevel(9); });
    player.tapPicture("gem_BN.png");
    goBack();
    // The refusal must bring the player back to the wearing screen, with the shop gone, so that
    // its message can be seen there.
    EXPECT_FALSE(shows("ShopLayer"));
    EXPECT_EQ(bar().screen(), SceneType::EquipmentWearing);
    acknowledge("L_zbcdsbTips");

    // The helm is allowed at level 9, which shows that the screen still works and saves after the
    // refusal.
    wear(kHelm);
    EXPECT_TRUE(isOnFigure(kHelm));
    goBack();
    EXPECT_TRUE(isAtHome());
    expectFreshLoginAgrees();
}

}  // namespace
}  // namespace game
