/*
 * Takes pictures of the card screens, from the menu and the deck to the upgrade and the sale.
 * SetUp gives the same cards and level to every test, and each then walks through its screens,
 * taking a shot at each stop. The steps build on each other, so a changed tap or wait also alters
 * the shots after it.
 */
#include "Classes/cards/detail/CardInfo.h"
#include "tests/cards/CardsTest.h"

namespace game {
namespace {

class CardsCollectionGallery : public CardsTest {
protected:
    void SetUp() override {
        // A bare number becomes a card of level 0 that is not reborn. The cards are set before the
        // game starts, so that the login brings them in.
        hold({{40, 4}, {76, 6}, 114}, {{19, 3, true}, 54, 102, 1, 46, 92, 9, 65, kExperienceCard});
        startAtLevel(12);
    }
};

TEST_F(CardsCollectionGallery, MenuAndDeck) {
    tapRow("cards-03");
    player.shot("cards-menu");
    player.tapText("L_kpzs");
    player.shot("cards-menu-locked");
    player.tapText("L_define");
    player.tapText("L_kpbj");
    player.wait(0.4);
    player.shot("cards-deck");
    player.tap(face(40));
    player.shot("cards-detail");
    player.tapPicture("Cback01.png");
    tapRow("filter-10");
    player.tapText("L_xj3");
    player.shot("cards-filter");
    player.tapText("L_define");
    // The card dragged and its target are both in the deck, so this shows a change of order.
    player.drag(face(114), face(40));
    home().add(CardInfo::create(), 100)->initEq(SummarySide::Player, nullptr);
    player.wait(1.2);
    player.shot("cards-player-summary");
}

TEST_F(CardsCollectionGallery, Upgrade) {
    open("L_kpsj");
    player.shot("cards-upgrade-empty");
    carry(face(40), player.picture("pick_bg.png"));
    player.tapText("L_kxdl");
    player.tapText("L_qxcl");
    player.shot("cards-upgrade-question");
    player.tapText("L_jx");
    player.shot("cards-upgrade-chosen");
    tapRow("cardsLvUP-09");
    // The waits add up from the tap on the button: the shots fall at about 0.8, 2.7 and 5.7
    // seconds, and so catch different stages of one animation.
    player.wait(0.8);
    player.shot("cards-upgrade-swallow");
    player.wait(1.9);
    player.shot("cards-upgrade-level");
    player.wait(3);
    player.shot("cards-upgrade-done");
}

TEST_F(CardsCollectionGallery, Sale) {
    open("L_kpcs");
    for (const int kind : {19, 54, 102, 1}) carry(face(kind), player.picture("cardsSellBG.png"));
    player.shot("cards-sale");
}

}  // namespace
}  // namespace game
