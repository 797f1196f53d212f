// The rows in which the friend screens show a player.
#pragma once

#include "Classes/foundation/model/FriendsData.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game::FriendItem {

Size rowSize();
/// With the time since the player was last online.
Ptr<Sprite> getItem(const FriendsData& player, bool withFriendship);
/// The plainer row of a friend request.
Ptr<Sprite> addFriends(const FriendsData& player);
/// Gives a row's button its caption, at these fractions of it.
Ptr<MenuItem> captioned(Ptr<MenuItem> item, std::string_view key, Point fractions = {0.46, 0.27});

}  // namespace game::FriendItem
