// Gems for gold, a few times a day, at a rising price and with a chance of a multiple.
#include <algorithm>

#include "realm/core/Request.h"
#include "realm/core/Rules.h"
#include "realm/core/World.h"
#include "realm/model/Player.h"
#include "realm/shop/Store.h"

namespace realm {
namespace {

constexpr int kAskState = 1;
constexpr int kExchange = 2;
constexpr int kTooFewGems = 5;
constexpr int kNoneLeft = 6;

struct Luck {
    /// The highest roll of 100 that has it.
    int upTo;
    int multiplier;
};
// Must rise by upTo for the binary search, and end at 100 so that no roll is left without a row.
// The chances are the gaps: 1% for ten times, 3% for five, 6% for three, 15% for two and 75% for
// the plain amount.
constexpr Luck kLuck[] = {{1, 10}, {4, 5}, {10, 3}, {25, 2}, {100, 1}};

// VIP level 2 allows 3 + 2 * 2 = 7 a day. The floor of 0 keeps a negative number out of the reply.
std::int64_t exchangesLeft(const Player& player) {
    return std::max<std::int64_t>(0, 3 + 2 * player.vipLevel() - player.timesToday(Event::GoldExchanged));
}

// The first exchange of the day costs 10 gems, the second 15, the third 20.
std::int64_t nextPrice(const Player& player) { return 10 + 5 * player.timesToday(Event::GoldExchanged); }

int goldPerExchange(const Player& player) { return 4000 + 200 * player.level; }

Reply exchange(Player& player) {
    require(exchangesLeft(player) > 0, kNoneLeft);
    // The price depends on today's count, so it is taken before the report below raises that
    // count.
    player.spend(Currency::Gems, nextPrice(player), kTooFewGems);
    // Finds the first row whose upTo is not below the roll: a 7 lands on {10, 3} and triples the
    // gold.
    const int multiplier =
        std::ranges::lower_bound(kLuck, player.world.random.between(1, 100), {}, &Luck::upTo)->multiplier;
    const int gold = multiplier * goldPerExchange(player);
    player.earn(Currency::Gold, gold);
    player.report(Event::GoldExchanged);
    return {{"useGetGold", gold},
            {"isCrit", Reply::flag(multiplier > 1)},
            {"critNum", multiplier},
            {"currentGold", player.gold()},
            {"currentGems", player.gems()}};
}

Reply goldHand(Request& request) {
    Player& player = request.player();
    // Any exchange happens here, before the merge, so the members added below already describe the
    // next one.
    Reply reply = request.integer("requestType", kAskState, kExchange) == kExchange ? exchange(player) : Reply();
    return ok(reply.merge({{"remainTimes", exchangesLeft(player)},
                           {"needSpend", nextPrice(player)},
                           {"shouldGetGold", goldPerExchange(player)}}));
}

}  // namespace

void installGoldExchange(Rules& rules) { rules.endpoint("goldHand.php", goldHand); }

}  // namespace realm
