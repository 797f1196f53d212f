/*
 * Photographs the campaign's screens: menu, map, stage lists, sweep and difficulty panel on the
 * first map set, a dialogue on the second, and the prologue that a newcomer meets after login.
 */
#include "tests/adventure/campaign/CampaignTest.h"

namespace game {
namespace {

using CampaignGallery = CampaignTest;

TEST_F(CampaignGallery, FirstMapSet) {
    makeVip(2);
    startAtMenu({43, 21, 12});
    player.shot("campaign-menu");
    player.tapText("L_bozz");
    player.wait(0.3);
    player.shot("campaign-map-1");
    player.tapPicture("chapter-4.png");
    player.shot("campaign-stages-cleared");
    tapSweep(19);
    player.shot("campaign-sweep");
    player.tapText("L_qx");

    player.tapPicture("chapter-4.png");
    player.tap(stage(21));
    player.wait(0.5);
    player.shot("campaign-difficulty");
    player.tapPicture("closeBN.png");

    player.tapPicture("mapBN_on.png");
    player.shot("campaign-stages-current");
}

TEST_F(CampaignGallery, SecondMapSet) {
    startAtMap({85, 3, 3});
    player.wait(0.3);
    player.shot("campaign-map-2");
    // The login put the player at stage 85, with 71 long won. Moving the client's count back makes
    // 71 the next stage, and tapping it opens its dialogue.
    hero().taskNum = 71;
    player.tapPicture("chapter-12.png");
    player.tap(stage(71));
    completeLine();
    player.shot("campaign-dialogue-left");
    tapDialogue();
    completeLine();
    player.shot("campaign-dialogue-right");
}

TEST_F(CampaignGallery, Prologue) {
    beNewcomer();
    startAtHome();
    completeLine();
    player.shot("campaign-prologue");
}

}  // namespace
}  // namespace game
