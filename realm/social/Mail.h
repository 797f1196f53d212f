// Mail between players.
#pragma once

namespace realm {

class Player;

inline bool hasUnreadMail(Player& /*player*/) { return false; }  // TODO

}  // namespace realm
