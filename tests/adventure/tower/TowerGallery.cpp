/*
 * Captures named pictures of the tower's screen in several states, where each step prepares the
 * next: the sweep needs the reset before it, and the last picture needs the sweep to be used up.
 */
#include "tests/adventure/tower/TowerTest.h"

namespace game {
namespace {

using TowerGallery = TowerTest;

TEST_F(TowerGallery, Floors) {
    climbTo(23, 3);
    startAtTower();
    player.shot("tower-high");
    player.tapText("M_gcsm");
    player.shot("tower-rules");
    player.tapText("L_define");
    tapReset();
    player.shot("tower-reset");
    confirm("Meg_cz");
    tapSweep();
    confirm("L_define");
    player.wait(2);
    player.shot("tower-swept");
    backToTower();
    tapSweep();
    player.shot("tower-sweeps-used");
}

TEST_F(TowerGallery, Foot) {
    climbTo(4);
    startAtTower();
    player.shot("tower-foot");
}

}  // namespace
}  // namespace game
