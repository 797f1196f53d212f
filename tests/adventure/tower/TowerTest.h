// A player at some height of the tower, and the way to its screen.
#pragma once

#include "Classes/adventure/tower/ChallengeLayer.h"
#include "realm/adventure/Tower.h"
#include "tests/adventure/FightTest.h"

namespace game {

class TowerTest : public FightTest {
protected:
    // Changes the server's player, so an open screen shows it only after loading again. The VIP
    // points are overwritten, not added to: without a second argument they drop to those of level
    // 0.
    void climbTo(int top, int vipLevel = 0) {
        arrange([=](realm::Player& me) {
            for (int floor = 1; floor <= top; ++floor) realm::finishFloor(me, floor);
            me.vipPoints = realm::vipBenefitsAt(vipLevel).points;
        });
    }
    void openTower() {
        tapRow("map-02");
        player.tapText("L_mst");
        player.wait(0.5);
    }
    void startAtTower() {
        startAtHome();
        openTower();
    }
    void backToTower() {
        goBack();
        player.until<ChallengeLayer>();
        player.wait(0.5);
    }

    void tapFight() { tapRow("PVP-20"); }
    void tapReset() { tapRow("reset-18"); }
    void tapSweep() { tapRow("FastBtn-33"); }
    // Looks inside the box, as the same text may also stand elsewhere on screen.
    void confirm(std::string_view key) { player.tap(player.text(key).in(player.ofClass("AlertBox"))); }

    static std::string nameOf(int floor) { return text("Msg_di") + std::to_string(floor) + text("Msg_ceng"); }
    /// Empty when no floor is highlighted.
    std::string highlighted() {
        // The floor's name is read from within the highlight, so it can be compared with nameOf.
        const auto highlight = player.picture("Cng-FBN_on.png");
        return player.sees(highlight) ? highlight.text() : "";
    }
};

}  // namespace game
