// Mail between players.
#pragma once

namespace realm {

class Player;
class Rules;

bool hasUnreadMail(Player& player);

void installMail(Rules& rules);

}  // namespace realm
