// Every step of a new player's road, in the order in which he meets them.
#include "engine/core/Text.h"
#include "tests/journey/Newcomer.h"
#include "tests/support/GameTest.h"

namespace journey {
namespace {

using JourneyGallery = support::GameTest;

TEST_F(JourneyGallery, EveryStep) {
    Newcomer newcomer(player);
    std::set<std::string> seen;
    int number = 0;
    newcomer.beforeMove = [&](const Newcomer::Move& move) {
        // What recurs at every level is shown once.
        const bool isNew = seen.insert(move.screen + move.action).second;
        if (isNew || move.followsHand() || move.action == "listen" || move.screen == "box" || move.screen == "deck") {
            player.shot(engine::format("journey-{:02}-level-{}", ++number, move.name()));
        }
    };
    player.start();
    newcomer.playUntil(hasFinishedTutorial, "the tutorial's end");
    newcomer.playUntil([&] { return newcomer.isOn("tower"); }, "the tower");
    player.shot(engine::format("journey-{:02}-end", ++number));
}

}  // namespace
}  // namespace journey
