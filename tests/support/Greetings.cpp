/*
 * Clears the shared activity flag, closes the page if a home scene exists, and lets the game run
 * on briefly.
 */
#include "tests/support/Greetings.h"

#include "Classes/foundation/net/ServerList.h"
#include "Classes/hub/home/MainScene.h"
#include "tests/support/Player.h"

namespace support {

void closeGreetings(Player& player) {
    game::ServerList::share().showActivity = false;
    if (auto* home = game::MainScene::shareMainScene()) home->RemoveVipAcvityLayerDeletage();
    // The bars slide in.
    player.wait(0.35);
}

}  // namespace support
