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

    /// The ring round the fingertip must lie somewhere, and it may touch what the hand points at: at the frame bar,
    /// the caption of its row, which some German and Russian captions make as wide as the column; elsewhere, the
    /// figures of the piece that a gliding hand picks up, or the caption at a point that the rules fix. The hand may
    /// cover no other label.
    static bool isRingOnItsCaption(const Label& label, Point fingertip, bool atBar) {
        constexpr float kRingReach = 34;
        if (atBar) {
            const Node* above = &label;
            while (above && above != &bar()) above = above->parent();
            if (!above) return false;
        }
        const Rect lines = label.toWorldTransform().apply(label.linesBounds());
        const Point nearest{std::clamp(fingertip.x, lines.left(), lines.right()),
                            std::clamp(fingertip.y, lines.bottom(), lines.top())};
        return (fingertip - nearest).length() < kRingReach;
    }

    void followHand(std::string_view shot = {}) {
        const support::Gesture gesture = support::watchHand(player);
        // The hand stands beside what it points at, which must stay readable under it, as must its own tip. A gliding
        // hand is seen where it sets out.
        Node* rowHand = player.picture("Lclick-*").find();
        if (Node* hand = rowHand ? rowHand : player.picture("click-*").find()) {
            for (const Label* under : support::labelsUnder(player, *hand)) {
                // Elsewhere a tapping hand leaves the caption of its button whole, unless the rules fix its point.
                const bool mayTouch = rowHand != nullptr || !gesture.isTap() || tapsWhereTheRulesSay();
                EXPECT_TRUE(mayTouch && isRingOnItsCaption(*under, gesture.from, rowHand != nullptr))
                    << "\"" << under->text() << "\" under the hand on " << shot << ": " << player.screen();
            }
            const Node* tip = player.picture(HelpLayer::kTipPicture).find();
            EXPECT_FALSE(tip && !coversItsTipByRule() && support::covers(*hand, tip->worldBounds()))
                << "the hand covers its tip on " << shot << ": " << player.screen();
        }
        if (!shot.empty()) player.shot(shot);
        support::imitate(player, gesture);
    }

    /// The rules fix the points that the hand taps on the chapter map (a chapter, the awards, the first stage), in the
    /// shop (the first draw's Buy) and in battle (the end of the turn), each on or beside its caption.
    bool tapsWhereTheRulesSay() { return shows("MapLayer") || shows("ShopLayer") || shows("GameScene"); }
    /// As the game's rules place them, the deck editor's tip stands in the middle of the screen, on its hand's way from
    /// the spare cards to a slot.
    bool coversItsTipByRule() const { return player.seesText("helpCardEit"); }
};

}  // namespace game
