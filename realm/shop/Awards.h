// The awards of the centre's three lists, as they stand for one player at this moment.
#pragma once

#include <functional>
#include <vector>

#include "realm/core/Reply.h"
#include "realm/model/Reward.h"

namespace realm {

class Rules;

namespace awards {

struct Award {
    /// Unique over all three lists.
    int id;
    /// At most one card and one kind of training item, and nothing else that the claim's reply has no member for.
    Reward reward;
    bool earned;
    bool claimed;
    /// The members that only its own list has.
    Reply details;
    std::function<void()> markClaimed;

    bool isClaimable() const { return earned && !claimed; }
};

using Awards = std::vector<Award>;

/// A VIP's daily gift, then the seven days of the login streak. Being here today counts as today's login.
Awards loginAwards(Player& player);
/// Today's tasks, as far as the player's level has opened them.
Awards dailyTasks(Player& player);
/// The tiers of each achievement. They are claimed in order.
std::vector<Awards> achievements(Player& player);

}  // namespace awards

/// The lists, claiming, the counts for the badges, and the award for sharing.
void installAwards(Rules& rules);
/// The web page that greets the player.
void installActivities(Rules& rules);

}  // namespace realm
