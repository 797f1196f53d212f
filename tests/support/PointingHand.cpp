#include "tests/support/PointingHand.h"

#include "Classes/foundation/ui/Layout.h"
#include "tests/support/Player.h"

namespace support {

using namespace engine;

namespace {

constexpr const char* kPlainHand = "click-*";
constexpr const char* kRowHand = "Lclick-*";
constexpr double kPatience = 15;
constexpr int kFramesInARound = 150;
/// No glide covers this much in one frame.
constexpr float kJump = 50;

}  // namespace

Point fingertip(bool atBar) {
    const bool isLong = game::ConfigGeneralMethod::isFrameLong();
    if (atBar) return isLong ? Point(55, 126) : Point(46, 140);
    return Point(0, isLong ? 45 : 37);
}

bool seesHand(const Player& player) { return player.seesPicture(kPlainHand) || player.seesPicture(kRowHand); }

Gesture watchHand(Player& player) {
    player.until([&] { return seesHand(player); }, "a hand", kPatience);
    const bool atBar = player.seesPicture(kRowHand);
    const Ptr<Node> hand(&player.picture(atBar ? kRowHand : kPlainHand).node());
    const auto tip = [&] { return hand->worldBounds().centre() + fingertip(atBar); };
    if (atBar) {
        player.wait(1);  // It may glide there first.
        return {tip(), tip()};
    }

    // A dragging hand only ever nears its goal, until it jumps back to its start.
    Point goal = tip();
    for (int frame = 0; frame < kFramesInARound; ++frame) {
        player.wait(1.0 / 60);
        if ((tip() - goal).length() > kJump) return {tip(), goal};
        goal = tip();
    }
    return {goal, goal};
}

void imitate(Player& player, const Gesture& gesture) {
    if (gesture.isTap()) {
        player.tap(gesture.to);
    } else {
        player.drag(gesture.from, gesture.to);
    }
}

}  // namespace support
