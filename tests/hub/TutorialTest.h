// A newcomer part-way through the tutorial, who does what the pointing hand shows.
#pragma once

#include <cmath>

#include "Classes/foundation/ui/Layout.h"
#include "tests/hub/HubTest.h"

namespace game {

class TutorialTest : public HubTest {
protected:
    /// On the chapter map, as after the battle that brought this level.
    void reach(int level, const std::function<void(realm::Player&)>& change = {}) {
        beNewcomer();
        arrange([&](realm::Player& me) {
            me.setLevel(level);
            me.nextStage[0] = level + 1;
            if (change) change(me);
        });
        startAtLogin();
        tutorial::mark(tutorial::kPrologueStarted);
        tutorial::mark(tutorial::kScriptedBattle);
        player.logIn();
        enterFrom(backScene::kStageBattle);
    }

    support::Query plainHand() { return player.picture("click-*"); }
    support::Query rowHand() { return player.picture("Lclick-*"); }

    /// Waits for the hand, watches it for a round of its motion, and then taps or drags as it did.
    void followHand(std::string_view shot = {}) {
        player.until([this] { return player.sees(plainHand()) || player.sees(rowHand()); }, "a hand", 15);
        const bool atBar = player.sees(rowHand());
        const Node& hand = (atBar ? rowHand() : plainHand()).node();
        const bool isLong = ConfigGeneralMethod::isFrameLong();
        const Point fingertip = atBar ? (isLong ? Point(55, 112) : Point(46, 110)) : Point(0, isLong ? 45 : 37);
        if (atBar) player.wait(1);  // It may glide there first.

        // A dragging hand only ever nears its goal, until it jumps back to its start.
        Point goal = hand.worldBounds().centre();
        Point start = goal;
        for (int frame = 0; frame < 150 && start == goal; ++frame) {
            player.wait(1.0 / 60);
            start = hand.worldBounds().centre();
            if (std::abs(start.x - goal.x) + std::abs(start.y - goal.y) < 50) goal = start;
        }
        if (!shot.empty()) player.shot(shot);
        if (start == goal) {
            player.tap(goal + fingertip);
        } else {
            player.drag(start + fingertip, goal + fingertip);
        }
    }
};

}  // namespace game
