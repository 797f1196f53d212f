#include "realm/adventure/BossRequests.h"

#include <algorithm>
#include <utility>

#include "realm/Api.h"
#include "realm/adventure/Boss.h"

namespace realm {
namespace {

/// A request's "type", which its answer repeats.
enum class Type { Closed = 0, Information = 1, Fight = 2, DamageReport = 3, Purchase = 4 };

constexpr int kBossLevel = 10;
constexpr Seconds kCooldown = 3 * kMinute;

// A purchase is named by its price.
constexpr int kCooldownGems = 10;
constexpr int kInspirationGems = 20;
constexpr int kInspirationGold = 2000;

constexpr int kGoldPerFight = 300;
constexpr int kDamagePerGold = 10;
constexpr int kFirstStrikeGems = 10;
constexpr int kLastBlowGems = 50;

// A player's counters. The first three hold the appearance of the boss for which they count.
constexpr const char* kInspiredByGems = "boss.inspiredByGems";
constexpr const char* kInspiredByGold = "boss.inspiredByGold";
constexpr const char* kFighting = "boss.fighting";
constexpr const char* kRestedAt = "boss.restedAt";

Seconds cooldownOf(Player& player) { return std::max<Seconds>(player.counter(kRestedAt) - player.world.now(), 0); }

/// What every answer says while the boss is there.
Reply standing(Type type, const Boss& boss, const Player& player) {
    return {{"type", static_cast<int>(type)},  {"clientid", Reply::integer(player.id)},
            {"bossHP", boss.life()},           {"bossName", boss.card().id},
            {"myTop", boss.rankOf(player.id)}, {"myAtkHarm", boss.damageBy(player.id)}};
}

Reply inform(const Boss& boss, Player& player) {
    return standing(Type::Information, boss, player)
        .merge({{"bossTotalHp", boss.card().life},
                {"datel", cooldownOf(player)},
                {"bossPicName", "boss-vorgath.png"},
                {"bossEndTime", Reply::integer(boss.untilLeaving())},
                {"gemsa", Reply::flag(player.counter(kInspiredByGems) == boss.appearance())},
                {"golda", Reply::flag(player.counter(kInspiredByGold) == boss.appearance())},
                {"Top", boss.ranking()}});
}

Reply admit(const Boss& boss, Player& player) {
    const bool admitted = boss.life() > 0 && player.level >= kBossLevel && cooldownOf(player) == 0;
    if (admitted) player.counter(kFighting) = boss.appearance();
    return standing(Type::Fight, boss, player)
        .merge({{"bossAtk", boss.card().attack}, {"bossPicName", "boss-vorgath-head.png"}, {"time_date", admitted}});
}

/// Only the first report after an admission counts. It is paid even if the boss has fallen to others meanwhile.
Reward settleFight(Boss& boss, Player& player, std::int64_t damage) {
    const std::int64_t fought = std::exchange(player.counter(kFighting), 0);
    if (fought == 0) return {};
    const bool firstStrike = boss.damageBy(player.id) == 0;
    const int dealt = fought == boss.appearance() ? boss.strike(player.id, damage) : 0;
    player.counter(kRestedAt) = player.world.now() + kCooldown;
    player.report(Event::BossFought);

    Reward reward{.gold = kGoldPerFight + dealt / kDamagePerGold};
    if (dealt > 0 && firstStrike) reward.gems += kFirstStrikeGems;
    if (dealt > 0 && boss.life() == 0) reward.gems += kLastBlowGems;
    return reward;
}

Reply takeReport(Boss& boss, Player& player, std::int64_t damage) {
    const Reward reward = settleFight(boss, player, damage);
    // The client adds the reward to the balances as they were before it.
    Reply answer = standing(Type::DamageReport, boss, player)
                       .merge({{"awardsGold", player.gold()},
                               {"boss_awardsGem", player.gems()},
                               {"nowawardsGold", reward.gold},
                               {"now_awardsGem", reward.gems},
                               {"Top", boss.ranking()}});
    grant(player, reward);
    return answer;
}

/// The client has already taken the price off its own balance, so a purchase is charged even when it comes too late.
void sell(const Boss& boss, Player& player, int price, bool inspired) {
    require(price == kCooldownGems || price == kInspirationGems || price == kInspirationGold);
    player.spend(price == kInspirationGold ? Currency::Gold : Currency::Gems, price);
    if (price == kCooldownGems) {
        player.counter(kRestedAt) = 0;
    } else if (inspired) {
        player.counter(price == kInspirationGold ? kInspiredByGold : kInspiredByGems) = boss.appearance();
    }
}

void serve(Command& command) {
    Player& player = command.player;
    Boss boss(command.world);
    const int figure = engine::toInt(command.text());
    const auto reply = [&](const Reply& inner) { command.world.chat.push(player.id, "worldBoss", inner); };
    const Reply closed{{"type", static_cast<int>(Type::Closed)}, {"clientid", Reply::integer(player.id)}};

    switch (static_cast<Type>(command.packet["type"].toInt())) {
        case Type::Information: return reply(boss.isOpen() ? inform(boss, player) : closed);
        case Type::Fight: return reply(boss.isOpen() ? admit(boss, player) : closed);
        case Type::DamageReport: return reply(takeReport(boss, player, figure));
        case Type::Purchase: return sell(boss, player, figure, command.text("upGold") == "1");
        default: refuse();
    }
}

}  // namespace

void installWorldBoss(Rules& rules) {
    Boss::install(rules);
    rules.command("worldBoss", serve);
}

}  // namespace realm
