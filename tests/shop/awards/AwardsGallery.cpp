/*
 * Walks through the awards centre, the VIP pages and the share panel and takes a picture of each
 * stop. The player's progress is arranged on the realm before the game starts, so that the tabs
 * have something to show.
 */
#include "tests/shop/awards/AwardsTest.h"

namespace game {
namespace {

class AwardsGallery : public AwardsTest {};

TEST_F(AwardsGallery, Centre) {
    reachVip(3);
    arrange([](realm::Player& me) {
        me.report(realm::Event::GemsBought);
        me.report(realm::Event::StageWon, {.amount = 5});
    });
    startInAwards();
    // Claims the first award on offer, so the picture includes a paid row.
    player.tap(player.text("F_lq").nth(0));
    player.wait(0.5);
    player.shot("awards-login");
    openTab("Msg_cjjl");
    player.shot("awards-achievements");
    openTab("Msg_yqm");
    player.shot("awards-tasks");
    player.tapText("Msg_cktq");
    player.shot("awards-vip");
}

TEST_F(AwardsGallery, ActivitiesAndSharing) {
    reachVip(1);
    startAtHome();
    player.tapPicture("main-ACBN.png");
    player.shot("awards-activities");
    player.tapText("VIP_tq");
    player.shot("awards-vip-tabs");
    closePanel();
    offerShare(SHARETYPE::FourStarCard);
    player.shot("awards-share");
}

}  // namespace
}  // namespace game
