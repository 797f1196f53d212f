#include "tests/support/Greetings.h"

#include "tests/support/Player.h"

namespace support {

void closeGreetings(Player& player) {
    const Query close = player.picture("main-HUO-closeBN.png");
    if (player.sees(close)) player.tap(close);
}

}  // namespace support
