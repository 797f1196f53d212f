/*
 * Covers the sale of drawings, equipment and materials. Drawings and equipment are marked on their
 * tabs and sold together after a question, while a material is sold from its popup with a slider
 * for the number. All three use one endpoint, where the type tells them apart and the ids name
 * single things, not kinds. Most tests end by logging in anew, so that a sale which only the game
 * believes in is found out.
 */
#include "realm/core/World.h"
#include "tests/cards/equipment/EquipmentTest.h"
#include "tests/realm/support/Clients.h"

namespace game {
namespace {

constexpr const char* kEndpoint = "saleequipment.php";

class Selling : public EquipmentTest {
protected:
    void pressSell() { tapRow("sell-15"); }
    // Presses the button and agrees to the question. A test that wants to decline presses by
    // itself and taps L_qx instead.
    void sellSelection() {
        pressSell();
        acknowledge("Msg_tscs");
    }
    int marks() { return player.count(player.picture("equip-pick.png")); }
};

TEST_F(Selling, DrawingsGoInBatches) {
    startWith({.drawings = {kHelm, kGuardHelm, kHeroHelm}});
    open("L_zbcs");
    for (const int index : {0, 1}) player.tap(drawingTile(index));
    // Helm and guard helm drawings together. Cancelling has to clear both marks, which the next
    // press proves by finding nothing to sell.
    EXPECT_TRUE(player.seesLabel("+ 200"));
    tapRow("cancel-11");
    EXPECT_EQ(marks(), 0);
    pressSell();
    acknowledge("Msg_myzb");

    // The second tap on tile 1 takes its mark away again, which leaves the hero helm and the helm,
    // worth 850 together.
    for (const int index : {2, 1, 0, 1}) player.tap(drawingTile(index));
    pressSell();
    player.tapText("L_qx");
    EXPECT_TRUE(player.seesLabel("+ 850"));
    EXPECT_EQ(marks(), 2);
    // Neither declining, a refusal nor a broken connection clears the marks, so the same selection
    // is sold each time without being picked again.
    expectRefusalsCostNothing(kEndpoint, {{5, "F_wlbgl"}}, [this] { sellSelection(); });
    actOverBrokenConnection(kEndpoint, [this] { sellSelection(); });
    // The ids stand in the order of picking, hero helm first, and their comma is sent as %2C.
    EXPECT_EQ(realm.lastBody(kEndpoint),
              format("type=2&saleids={}%2C{}&num=0&DeviceID=test", drawingIds[kHeroHelm], drawingIds[kHelm]));
    EXPECT_TRUE(player.seesLabel("20,850") && player.seesLabel("+ 0"));
    expectFreshLoginAgrees();
}

TEST_F(Selling, EquipmentBringsItsPresentPriceAndWhatIsWornStays) {
    startWith({.pieces = {{kSword, 0, true}, {kHelm, 4}, {kGuardHelm}}, .drawings = {kHelm}});
    open("L_zbcs");
    // Picked on the first tab before changing to the equipment, so that the total below shows
    // whether a mark was carried over.
    player.tap(drawingTile(0));
    player.tapText("L_eq");
    EXPECT_FALSE(player.sees(piece(kSword)));
    player.tap(tile(kHelm));
    EXPECT_TRUE(player.seesLabel("+ 200"));
    pressSell();
    player.tapText("L_qx");
    sellSelection();
    EXPECT_EQ(hero().gold, kGold + 200);
    // The worn sword is not listed and the helm is sold, so the guard helm's tile is the only one
    // left.
    EXPECT_EQ(player.count(player.picture("item-textBG.png")), 1);
    expectFreshLoginAgrees();
}

TEST_F(Selling, AMaterialGoesThroughItsPopup) {
    startWith({.materials = {{kWood, 5}, {kLeather, 1}}});
    open("L_zbcs");
    player.tapText("L_cl");
    player.tap(material(kWood));
    // Measured once and used again for the later popups, which relies on each of them opening in
    // the same place.
    const Rect track = player.ofClass("Slider")->worldBounds();
    player.tap(track.at(0.6f, 0.5f));
    // At 0.6 of the track, 3 of the 5 are chosen, at 10 gold each.
    EXPECT_TRUE(player.seesLabel("3") && player.seesLabel("30")) << player.screen();
    // The touch outside closes the popup and must not reach the tab beneath it.
    player.tapText("L_tz");
    EXPECT_FALSE(shows("EqInfoLayer"));
    EXPECT_TRUE(player.seesLabel("X 5")) << "the tab behind the popup does not react";
    EXPECT_EQ(realm.requestCount(kEndpoint), 0);

    player.tap(material(kWood));
    player.tap(track.at(0.6f, 0.5f));
    player.tapPicture("Eq_sell_Btn.png");
    EXPECT_TRUE(player.seesLabel("X 2"));
    player.tap(material(kLeather));
    player.tap(track.at(0.9f, 0.5f));
    player.tapPicture("Eq_sell_Btn.png");
    EXPECT_FALSE(player.sees(material(kLeather)));
    // Three wood bring 30 and the one leather 15. The tap at 0.9 of a stack of one still sells
    // that one.
    EXPECT_EQ(hero().gold, kGold + 30 + 15);
    expectFreshLoginAgrees();
}

TEST_F(Selling, AMaterialIsSoldFromTheStackThatWasChosen) {
    // Two stacks of one kind, which a realm that did not merge them could have left.
    arrange([](realm::Player& me) {
        me.materials.clear();
        // Put in directly rather than through startWith, and each stack gets an id of its own from
        // the world, which lets a sale name one of them.
        for (const int count : {4, 1}) me.materials.push_back({me.world.nextNumber("things"), kWood, count});
    });
    startAtLevel(kReadyLevel);
    open("L_zbcs");
    player.tapText("L_cl");
    player.tap(material(kWood).nth(1));
    player.tap(player.ofClass("Slider")->worldBounds().at(0.9f, 0.5f));
    player.tapPicture("Eq_sell_Btn.png");
    // Only the stack of one may go. Taken from the other, the sale would leave stacks of 3 and 1.
    EXPECT_EQ(player.count(material(kWood)), 1);
    EXPECT_TRUE(player.seesLabel("X 4")) << player.screen();
    expectFreshLoginAgrees();
}

TEST_F(Selling, AScrollPicksNothing) {
    startWith({.drawings = std::vector(20, kHelm)});
    open("L_zbcs");
    // Starts and ends on a tile, so a list that took either end for a tap would show a mark.
    player.drag(drawingTile(7), drawingTile(1));
    EXPECT_EQ(marks(), 0);
}

TEST_F(Selling, TheRealmTakesOnlyWhatThePlayerMayGive) {
    // Ids that exist but belong to another player, so a refusal is about whose they are and not
    // about unknown numbers.
    realm::Id foreignPiece = 0;
    realm::Id foreignDrawing = 0;
    realm.withPlayer(realm.createPlayer("Ann").playerId, [&](realm::Player& ann) {
        foreignPiece = ann.equipment.front().id;
        foreignDrawing = ann.drawings.front().id;
    });
    startWith({.pieces = {{kSword, 0, true}, {kHelm}, {kGuardHelm}}, .materials = {{kWood, 2}}});
    const std::string wood = hero().materials[0]->id;
    const realm::Id helm = pieceIds[kHelm];

    realm::testing::HttpClient client(realm);
    client.logIn(account());
    // Sent directly, since the screens do not offer these: a worn piece, one piece twice, another
    // player's things, 3 of 2 wood, a negative number, and two helms worn at once.
    const std::pair<const char*, std::string> forged[] = {
        {kEndpoint, format("type=1&num=0&saleids={},{}", helm, pieceIds[kSword])},
        {kEndpoint, format("type=1&num=0&saleids={0},{0}", helm)},
        {kEndpoint, format("type=1&num=0&saleids={}", foreignPiece)},
        {kEndpoint, format("type=2&num=0&saleids={}", foreignDrawing)},
        {kEndpoint, "type=3&num=3&saleids=" + wood},
        {kEndpoint, "type=3&num=-1&saleids=" + wood},
        {"compoundequipment_.php", format("reelid={}", foreignDrawing)},
        {"upgradeequipment_.php", format("eqid={}", foreignPiece)},
        {"updateEQOrder.php", format("eqids={}", foreignPiece)},
        {"updateEQOrder.php", format("eqids={},{}", helm, pieceIds[kGuardHelm])},
    };
    for (const auto& [endpoint, body] : forged) {
        // Which of the refusals comes back is left open; that nothing changed is checked after the
        // loop.
        EXPECT_THAT(client.resultOf(endpoint, body), testing::AnyOf(3, 5, realm::result::kRefused)) << body;
    }
    expectFreshLoginAgrees();
}

}  // namespace
}  // namespace game
