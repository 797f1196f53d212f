/*
 * Leads the rebirth and training screens from empty to finished and takes a picture at each stage.
 * The cards come from SetUp, and the later pictures depend on the drags made before them.
 */
#include "tests/cards/growth/GrowthTest.h"

namespace game {
namespace {

class CardsGrowthGallery : public GrowthTest {
protected:
    void SetUp() override { hold({{40, 10}, {76, 6}, 114}, {{40, 2}, 40, {19, 10}, 54}); }
};

TEST_F(CardsGrowthGallery, Rebirth) {
    arrange([](realm::Player& me) { me.earn(realm::Currency::Gold, kGold); });
    openRebirth();
    player.shot("cards-rebirth-empty");
    player.tapText("R_zsgz");
    player.shot("cards-rebirth-rules");
    player.tapText("L_define");
    // Kind 19 is held once, so no twin is left to offer; kind 40 is held three times and fills
    // both slots.
    carry(inStrip(19), leftSlot());
    player.shot("cards-rebirth-no-twin");
    player.drag(leftSlot(), player.the<CardRow>());
    carry(inStrip(40), leftSlot());
    carry(inStrip(40), rightSlot());
    player.shot("cards-rebirth-ready");
    pressRebirth();
    player.wait(1.3);
    player.shot("cards-rebirth-effect");
}

TEST_F(CardsGrowthGallery, Training) {
    holdLiquids({{1, 12}, {2, 5}, {4, 1}, {5, 8}, {7, 3}});
    startAtHome();
    open("L_kppy");
    player.shot("cards-training-empty");
    placeTrainee(40);
    pour(7, 2);
    player.shot("cards-training-ready");
    pressTrain();
    player.shot("cards-training-done");
}

}  // namespace
}  // namespace game
