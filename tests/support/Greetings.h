// The popups that open by themselves after a login.
#pragma once

namespace support {

class Player;

/// Closes the activities page, which greets every player above level 1.
void closeGreetings(Player& player);

}  // namespace support
