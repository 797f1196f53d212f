// A newcomer part-way through the tutorial, who does what the pointing hand shows.
#pragma once

#include "Classes/foundation/ui/Layout.h"
#include "Classes/hub/tutorial/HelpLayer.h"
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

    /// How far the point lies from the nearest point of the area.
    static float distance(Point point, const Rect& area) {
        const Point nearest{std::clamp(point.x, area.left(), area.right()),
                            std::clamp(point.y, area.bottom(), area.top())};
        return (point - nearest).length();
    }

    /// A hand may cover a label only where its fingertip stands on that label's lines: the caption at a point that the
    /// lesson fixes, or the figure by which a gliding hand picks a piece up. Beside a label, its ring or its finger
    /// would hide the label's end.
    static bool standsOn(const Label& label, Point fingertip) {
        constexpr float kOnTheLines = 3;
        return distance(fingertip, label.toWorldTransform().apply(label.linesBounds())) < kOnTheLines;
    }

    /// The row hand leaves every caption whole, but one of the row it points at that fills the column from its left
    /// edge, as some German and Russian ones do: the lesson puts the hand's point at that edge.
    static bool fillsItsRow(const Label& label, Point fingertip) {
        constexpr float kRoomForTheRing = 34;
        const Node* row = label.parent();
        const Node* above = row;
        while (above && above != &bar()) above = above->parent();
        const Rect lines = label.toWorldTransform().apply(label.linesBounds());
        return above && row->worldBounds().contains(fingertip) &&
               lines.left() - row->worldBounds().left() < kRoomForTheRing;
    }

    void followHand(std::string_view shot = {}) {
        const support::Gesture gesture = support::watchHand(player);
        // The hand stands beside what it points at, which must stay readable under it, as must its own tip. A gliding
        // hand is seen where it sets out. All of it comes into sight, so that it is seen for a hand.
        Node* rowHand = player.picture("Lclick-*").find();
        if (Node* hand = rowHand ? rowHand : player.picture("click-*").find()) {
            EXPECT_TRUE(support::liesWithin(*hand, visible()))
                << "the hand reaches past the screen's edge on " << shot << ": " << player.screen();
            // Elsewhere a tapping hand leaves the caption of its button whole, unless the lesson fixes its point.
            const bool mayCover = !gesture.isTap() || tapsAtFixedPoints();
            for (const Label* under : support::labelsUnder(*hand)) {
                EXPECT_TRUE(rowHand ? fillsItsRow(*under, gesture.from) : mayCover && standsOn(*under, gesture.from))
                    << "\"" << under->text() << "\" under the hand on " << shot << ": " << player.screen();
            }
            const Node* tip = player.picture(HelpLayer::kTipPicture).find();
            EXPECT_FALSE(tip && !coversItsTipByItsPlace() && support::covers(*hand, tip->worldBounds()))
                << "the hand covers its tip on " << shot << ": " << player.screen();
        }
        if (!shot.empty()) player.shot(shot);
        support::imitate(player, gesture);
    }

    /// The hand taps fixed points on the chapter map (a chapter, and in the narrow frame the awards and the first
    /// stage) and in battle (the end of the turn), each on or beside its caption. In the long frame the hands on the
    /// awards and the stage tap a picture beside it instead, and in both the first draw's Buy taps the button's coin.
    bool tapsAtFixedPoints() { return shows("MapLayer") || shows("GameScene"); }
    /// As the lesson places them, the deck editor's tip stands in the middle of the screen, on its hand's way from
    /// the spare cards to a slot.
    bool coversItsTipByItsPlace() const { return player.seesText("helpCardEit"); }
};

}  // namespace game
