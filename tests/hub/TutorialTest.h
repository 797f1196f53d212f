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

    /// Some German and Russian captions are as wide as the column and leave the ring round the fingertip no room
    /// beside them: the ring may touch the caption of the row that it points at, and nothing else.
    static bool isRingOnItsCaption(const Label& label, Point fingertip) {
        constexpr float kRingReach = 34;
        const Node* above = &label;
        while (above && above != &bar()) above = above->parent();
        const Rect lines = label.toWorldTransform().apply(label.linesBounds());
        const Point nearest{std::clamp(fingertip.x, lines.left(), lines.right()),
                            std::clamp(fingertip.y, lines.bottom(), lines.top())};
        return above && (fingertip - nearest).length() < kRingReach;
    }

    void followHand(std::string_view shot = {}) {
        const support::Gesture gesture = support::watchHand(player);
        // The hand at the frame bar's rows stands beside the screen's content, which must stay readable under it.
        if (Node* hand = player.picture("Lclick-*").find()) {
            const Label* under = support::labelUnder(player, *hand);
            EXPECT_TRUE(!under || isRingOnItsCaption(*under, gesture.to))
                << "\"" << under->text() << "\" under the hand on " << shot << ": " << player.screen();
        }
        if (!shot.empty()) player.shot(shot);
        support::imitate(player, gesture);
    }
};

}  // namespace game
