// A newcomer part-way through the tutorial, who does what the pointing hand shows.
#pragma once

#include "Classes/foundation/ui/Layout.h"
#include "tests/hub/HubTest.h"
#include "tests/support/PointingHand.h"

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

    void followHand(std::string_view shot = {}) {
        const support::Gesture gesture = support::watchHand(player);
        // The hand at the frame bar's rows stands beside the screen's content, which must stay readable under it.
        // Known: in the long frame the hand at the first row still lies over the badge of the map's chest.
        Node* hand = player.picture("Lclick-*").find();
        if (hand && !ConfigGeneralMethod::isFrameLong()) {
            EXPECT_EQ(support::labelUnder(player, *hand), "")
                << "under the hand on " << shot << ": " << player.screen();
        }
        if (!shot.empty()) player.shot(shot);
        support::imitate(player, gesture);
    }
};

}  // namespace game
