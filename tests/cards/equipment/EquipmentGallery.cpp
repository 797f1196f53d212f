/*
 * Walks one richly stocked player through the equipment menu and the screens for wearing, making,
 * upgrading and selling, and takes a named picture at each stop. The fixture stocks the player
 * before each test, so no test relies on what another one left behind. The bodies hold no
 * expectations of their own; the pictures are their result.
 */
#include "tests/cards/equipment/EquipmentTest.h"

namespace game {
namespace {

class EquipmentGallery : public EquipmentTest {
protected:
    void SetUp() override {
        Belongings held{.drawings = {kDragonHelm, 2, 10, 17, 24, 27, 28, 14}, .gold = 1234567, .stones = 120};
        held.pieces = {{kHelm}, {kGuardHelm, 2}, {13, 10}, {kHeroHelm, 1, true}, {kDragonHelm, 9}};
        // These four are worn at level 3, beside the hero helm above; the four of the next loop
        // lie unworn at level 10.
        for (const int kind : {14, 16, 18, 9}) held.pieces.push_back({kind, 3, true});
        for (const int kind : {26, 28, 30, 5}) held.pieces.push_back({kind, 10});
        for (int kind = 1; kind <= 11; ++kind) held.materials.push_back({kind, 2 * kind});
        startWith(held);
    }
};

TEST_F(EquipmentGallery, MenuAndWearing) {
    tapRow("equip-01");
    player.shot("equipment-menu");
    player.tapText("L_cdzb");
    player.wait(0.4);
    player.shot("equipment-wearing");
}

TEST_F(EquipmentGallery, Making) {
    open("L_zzzb");
    carry(drawingTile(0), anvil());
    player.shot("equipment-making");
    player.tap(material(1));
    player.wait(1.2);
    player.shot("equipment-material");
    closePopup();
    carry(drawingTile(1), anvil());
    tapRow("build-07");
    player.wait(0.7);
    player.shot("equipment-made");
}

TEST_F(EquipmentGallery, Upgrading) {
    open("L_qhzb");
    carry(tile(kHeroHelm), anvil());
    tapRow("equipUP-12");
    player.wait(0.6);
    player.shot("equipment-upgrade");
    player.wait(1.5);
    // Scripted only now because the answer goes to the next request for this endpoint, and the
    // first upgrade above is meant for the realm itself.
    realm.answerNext("upgradeequipment_.php", R"({"result":"7","hp":"123","level":"2","upgold":"3200","sale":"2400"})");
    player.tapPicture("MBN-equipUP-12.png");
    player.shot("equipment-upgrade-failed");
}

TEST_F(EquipmentGallery, Selling) {
    open("L_zbcs");
    player.tapText("L_cl");
    player.shot("equipment-sale-materials");
    player.tapText("L_eq");
    for (const int kind : {kGuardHelm, 28}) player.tap(tile(kind));
    player.shot("equipment-sale");
    tapRow("sell-15");
    player.shot("equipment-sale-question");
}

}  // namespace
}  // namespace game
