// The forms in which the client reads a player and a player's things.
#pragma once

#include <string>

#include "realm/core/Id.h"
#include "realm/core/Reply.h"
#include "realm/model/Reward.h"

namespace realm {

class Player;
struct Origin;

namespace wire {

// As the login profile lists them.
Reply card(const Card& card);
Reply equipment(const Equipment& piece);
Reply drawing(const Drawing& drawing);
Reply material(const Stack& stack);
Reply trainingItem(const Stack& stack);

/// Somebody else's card: "id", "list_id", "level", "hp", "atk", "born".
Reply fighter(const Card& card, Strength strength);
/// A player as the other side of a battle: "name", "pic", "level", "hp", "eqhp", "eqatk", and the deck in "card",
/// with training and equipment counted in.
Reply opponent(const Player& player);

/// What the result screen reads after a stage, a floor or a sweep: the totals "gold", "gems", "experience", "stone",
/// "gift", "curSt", "addSt", "missID", "miss2ID", "miss3ID", and "isUpgrade", "isHaveNewCards", "ma", "reel", "groom".
Reply spoils(const Player& player, const Granted& granted);

/// A moment in UTC, as mail, gifts and tickets show it: "2025-06-04 12:00".
std::string dateAndTime(Seconds moment);
/// The same to the second: "2025-06-04 12:00:00".
std::string dateAndTimeToTheSecond(Seconds moment);

/// The members of day_award_num.php.
Reply dailyCounters(Player& player);
/// The members of the login reply.
Reply profile(Player& player, const Origin& origin);

}  // namespace wire
}  // namespace realm
