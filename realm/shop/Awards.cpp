/*
 * Lists the awards, counts those that can be claimed, and pays them out. Each request builds its
 * awards anew from the player's counters, so lists, badges and claims go by the same flags. A
 * claim looks its award up by id, checks it, marks it and only then grants the reward. Sharing
 * grants nothing itself but reports an event, which opens a daily task to be claimed like the
 * rest.
 */
#include "realm/shop/Awards.h"

#include <algorithm>

#include "realm/Api.h"

namespace realm {
namespace {

using awards::Award;
using awards::Awards;

/// The client logs in again, and so learns of a payment whose reply it has lost.
constexpr int kClaimedBefore = 8;

// Starts from the award's own members and adds the common ones. Amounts of zero are left out, and
// only the first card and the first kind of training item are shown.
Reply describe(const Award& award) {
    const Reward& reward = award.reward;
    Reply entry = award.details;
    entry.merge({{"id", award.id}, {"enable", Reply::flag(award.earned)}, {"status", Reply::flag(award.claimed)}});
    const std::pair<const char*, int> amounts[] = {
        {"gold", reward.gold},
        {"gems", reward.gems},
        {"sto", reward.stone},
        {"ticket", reward.tickets},
        {"gift", reward.friendGifts},
        {"stmina", reward.stamina},  // As the client spells it.
        {"list_id", reward.cards.empty() ? 0 : reward.cards.front()},
        {"g_num", reward.trainingItems.empty() ? 0 : reward.trainingItems.front().count},
    };
    for (const auto& [key, amount] : amounts) {
        if (amount > 0) entry.set(key, amount);
    }
    return entry;
}

/// What is still to be had, with what can be claimed now in front.
Reply describeOpen(Awards list) {
    std::erase_if(list, [](const Award& award) { return award.claimed; });
    // Stable, so within the earned and the unearned awards the order of the tables is kept.
    std::stable_partition(list.begin(), list.end(), [](const Award& award) { return award.earned; });
    return Reply::list(list, describe);
}

/// Of each achievement, the first tier that is not claimed, or the one so many tiers after it.
Awards openTiers(Player& player, int ahead) {
    Awards tiers;
    for (const Awards& family : awards::achievements(player)) {
        // Claimed tiers always come first, so their number is also the index of the first open
        // one. With 2 claimed, ahead 0 gives index 2 and ahead 1 gives index 3. A finished family
        // adds nothing.
        const auto index = std::ranges::count_if(family, &Award::claimed) + ahead;
        if (index < std::ssize(family)) tiers.push_back(family[index]);
    }
    return tiers;
}

// Ids are unique over the lists, so the order of the search does not matter. The award is returned
// as a copy because the lists end here, but its markClaimed still reaches the player's counter.
Award findAward(Player& player, std::int64_t id) {
    std::vector<Awards> lists = awards::achievements(player);
    lists.push_back(awards::loginAwards(player));
    lists.push_back(awards::dailyTasks(player));
    for (const Awards& list : lists) {
        if (const auto found = std::ranges::find(list, id, &Award::id); found != list.end()) return *found;
    }
    refuse();
}

Reply claim(Request& request) {
    Player& player = request.player();
    const Award award = findAward(player, request.integer("id"));
    require(!award.claimed, kClaimedBefore);
    require(award.earned);
    // Comes before the grant, as it may still refuse. At level 12 with no tier claimed, award 1101
    // is earned, but is turned down until 1100 has been claimed.
    award.markClaimed();
    const Granted granted = grant(player, award.reward);

    // These are the balances after the grant, not the amounts won. "card" and "groom" start empty,
    // so that they are present whatever the award holds.
    Reply reply{{"gold", player.gold()},
                {"gems", player.gems()},
                {"stamina", player.stamina()},
                {"ticket", player.balance(Currency::Tickets)},
                {"sto", player.stone()},
                {"gift", player.balance(Currency::FriendGifts)},
                {"card", Reply()},
                {"groom", Reply()}};
    for (const Card& card : granted.cards) reply.set("card", {{"id", card.id}, {"list_id", card.kind->id}});
    for (const Granted::Pieces& item : granted.trainingItems) {
        reply.set("groom", {{"id", item.id}, {"list", item.amount.kind}, {"num", item.amount.count}});
    }
    return ok(reply);
}

// For achievements only the next tier of each family counts, so a player with three earned tiers
// in one family sees 1 for it, not 3.
void addCounts(Player& player, Reply& reply) {
    const auto claimable = [](const Awards& list) { return std::ranges::count_if(list, &Award::isClaimable); };
    reply.set("award", {{"day", claimable(awards::loginAwards(player))},
                        {"ach", claimable(openTiers(player, 0))},
                        {"task", claimable(awards::dailyTasks(player))}});
}

}  // namespace

void installAwards(Rules& rules) {
    rules.endpoint("get_day_login_award.php", [](Request& request) {
        return ok({{"data", Reply::list(awards::loginAwards(request.player()), describe)}});
    });
    rules.endpoint("get_ach_award.php", [](Request& request) {
        Player& player = request.player();
        return ok(
            {{"data", {{"first", describeOpen(openTiers(player, 0))}, {"next", describeOpen(openTiers(player, 1))}}}});
    });
    rules.endpoint("day_task.php", [](Request& request) {
        return ok({{"data", describeOpen(awards::dailyTasks(request.player()))}});
    });
    rules.endpoint("get_award.php", claim);
    // This reply carries no amounts, so the award is a daily task: once a day, and the client sees what it gets.
    rules.endpoint("shareAward.php", [](Request& request) {
        // Raises today's count to at least 1, which makes "task.share" appear in the task list.
        // The gems are then fetched through get_award.php.
        request.player().report(Event::Shared);
        return ok();
    });
    rules.addToDailyCounters(addCounts);
}

}  // namespace realm
