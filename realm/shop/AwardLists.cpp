// What is awarded, and for what. Names are keys of the client's award dictionary (content/shop/awards.table).
#include <algorithm>

#include "realm/Api.h"
#include "realm/shop/Awards.h"

namespace realm::awards {
namespace {

// Ids count on from these. An achievement's also holds its family, in the hundreds.
constexpr int kLoginIds = 100;
// The first task gets 201, since dailyTasks counts up before it uses the id.
constexpr int kTaskIds = 200;
// Families count from 1 and tiers from 0, so the third tier of "level" is 1000 + 100 * 1 + 2 =
// 1102. More than 100 tiers in a family would run into the ids of the next.
constexpr int kAchievementIds = 1000;

// Sent as the "day" of the VIP gift, where it cannot be mistaken for a streak day, as those run
// from 1 to 7.
constexpr int kVipDay = -1;
constexpr int kVipGoldPerLevel = 1000;
// Serves both as the family's name, and so as part of its counter's key, and as the mark by which
// achievements adds the "vip" member.
constexpr std::string_view kVipGifts = "0.0.5";

// A task is earned once its event has happened need times today, and is listed from fromLevel on.
// The name is also part of the key under which the claim is noted.
struct Task {
    const char* name;
    Event event;
    int need;
    int fromLevel;
    Reward reward;
};

// The need is a total, not a step from the tier before. Tiers must stand in rising order, because
// they can only be claimed from the first onwards.
struct Tier {
    int need;
    Reward reward;
};

using Measure = std::function<std::int64_t(Player&)>;

struct Family {
    std::string_view name;
    Measure measure;
    std::vector<Tier> tiers;
};

// Counts over the player's whole time, whereas dailyTasks asks for today's count only.
Measure times(Event event) {
    return [event](Player& player) { return player.timesEver(event); };
}

// clang-format off
const Reward kStreak[] = {
    {.gold = 3000, .gems = 20},
    {.gold = 4000, .stamina = 30},
    {.stone = 5, .friendGifts = 2},
    {.gold = 6000, .tickets = 1},
    {.gems = 50},
    {.gold = 10000, .trainingItems = {{1, 3}}},
    {.gems = 50, .cards = {34}},
};

// A row's position gives its id, so a row put in the middle shifts the ids of those after it.
// Claims are noted by name and do not shift.
const Task kTasks[] = {
    {"task.stages",    Event::StageWon,          5, 1,  {.gold = 2000, .gems = 10}},
    {"task.chat",      Event::Chatted,           1, 3,  {.friendGifts = 1}},
    {"task.equipment", Event::EquipmentUpgraded, 1, 4,  {.gold = 1000, .stone = 2}},
    {"task.draw",      Event::CardDrawn,         1, 5,  {.gems = 10}},
    {"task.exchange",  Event::GoldExchanged,     1, 5,  {.stamina = 20}},
    {"task.upgrade",   Event::CardUpgraded,      1, 6,  {.gold = 2000}},
    {"task.ladder",    Event::LadderFought,      3, 8,  {.gold = 3000, .gems = 10}},
    {"task.training",  Event::CardTrained,       1, 11, {.trainingItems = {{5, 1}}}},
    {"task.share",     Event::Shared,            1, 1,  {.gems = 20}},
};

// Stored progress is kept by name, and the VIP pages (content/shop/vip.table) promise the gifts of kVipGifts.
const Family kFamilies[] = {
    {"level", [](Player& player) { return player.level; },
     {{5, {.gold = 5000, .gems = 30}}, {10, {.gems = 50, .tickets = 1}}, {20, {.gems = 80, .cards = {78}}},
      {30, {.gems = 120, .tickets = 2}}, {45, {.gems = 200, .cards = {43}}}, {60, {.gems = 300, .tickets = 5}},
      {80, {.gems = 500, .cards = {86}}}}},
    {"stages", [](Player& player) { return player.nextStage[0] - 1; },
     {{3, {.gold = 3000}}, {9, {.gold = 6000, .gems = 30}}, {18, {.gems = 60, .stone = 10}},
      {30, {.gems = 100, .tickets = 1}}, {45, {.gems = 150, .tickets = 2}}, {60, {.gems = 200, .cards = {134}}}}},
    {"album", [](Player& player) { return std::ssize(player.album); },
     {{15, {.tickets = 1}}, {30, {.gems = 60}}, {60, {.gems = 100, .tickets = 2}}, {100, {.gems = 300}}}},
    {"upgrades", times(Event::CardUpgraded), {{5, {.gold = 5000}}, {25, {.gold = 20000}}, {100, {.gems = 150}}}},
    {"making", times(Event::EquipmentMade), {{1, {.stone = 5}}, {6, {.stone = 15}}, {20, {.gems = 100, .stone = 30}}}},
    {"tower", times(Event::FloorWon),
     {{5, {.trainingItems = {{1, 3}}}}, {30, {.trainingItems = {{6, 3}}}}, {150, {.gems = 150}}}},
    {"ladder", times(Event::LadderWon), {{1, {.gems = 20}}, {20, {.gems = 60}}, {100, {.gems = 150, .tickets = 2}}}},
    {"arena", times(Event::ArenaWon), {{1, {.gems = 20}}, {20, {.gems = 60}}, {100, {.gems = 150, .tickets = 2}}}},
    {"boss", times(Event::BossFought), {{1, {.gold = 5000}}, {25, {.gems = 80, .stamina = 50}}}},
    {"gifts", times(Event::GiftSent), {{1, {.friendGifts = 2}}, {30, {.gems = 50, .friendGifts = 5}}}},
    {"invitations", times(Event::FriendInvited), {{1, {.gems = 50}}, {5, {.gems = 200, .tickets = 2}}}},
    {"purchase", times(Event::GemsBought), {{1, {.cards = {56}}}}},
    {kVipGifts, [](Player& player) { return player.vipLevel(); },
     {{1, {.cards = {37}}}, {2, {.tickets = 5}}, {3, {.stone = 50}}, {4, {.cards = {82}}}, {5, {.cards = {42}}},
      {6, {.cards = {88}}}, {7, {.cards = {132}}}, {8, {.cards = {44}}}, {9, {.cards = {101}}}, {10, {.cards = {41}}}}},
    {"invited", times(Event::InvitationUsed), {{1, {.gold = 5000, .gems = 50}}}},
    {"codes", times(Event::GiftCodeRedeemed), {{1, {.gold = 10000, .gems = 50}}, {2, {.stone = 10, .tickets = 1}}}},
};
// clang-format on

Reply progress(std::string_view name, std::int64_t current, int need) {
    // The count shown stops at the goal: 7 wins of 5 read as 5 of 5. Whether the award is earned
    // is decided by the callers from the uncapped number.
    return {{"name", name}, {"cur", std::min<std::int64_t>(current, need)}, {"need", need}};
}

/// An award whose claim is noted in a counter of its own.
Award once(int id, const Reward& reward, bool earned, std::int64_t& claimed, Reply details) {
    // The closure holds a reference to the counter, so the award must not outlive the player's
    // counters. It sets the flag without a check, which is left to whoever claims.
    return {id, reward, earned, claimed != 0, std::move(details), [&claimed] { claimed = 1; }};
}

std::int64_t& dayClaimed(Player& player, int day) { return player.counter(engine::format("awards.day.{}", day)); }

/// Today's day of the streak, from 1. A missed day starts it anew, and so does the day after the last.
std::int64_t streakDay(Player& player) {
    // Both references are still used after dayClaimed has asked for other counters, so counter()
    // has to return references that survive later lookups.
    std::int64_t& lastVisit = player.counter("awards.lastVisit");
    std::int64_t& streak = player.counter("awards.streak");
    const std::int64_t today = player.world.today();
    // Only the first call of a day changes anything. Later calls on that day return the same
    // streak, so the lists may be built as often as needed.
    if (today > lastVisit) {
        // With a last visit on day 10 and a streak of 3, a visit on day 11 makes it 4, while one
        // on day 12 starts again at 1. After a full streak of 7, the next day also gives 1.
        if (today > lastVisit + 1 || streak == std::ssize(kStreak)) {
            streak = 0;
            // Without this, rewards claimed in the previous round would still count as claimed.
            // Rewards that were earned but not fetched lapse here, since the streak falls back to
            // 1.
            for (int day = 1; day <= std::ssize(kStreak); ++day) dayClaimed(player, day) = 0;
        }
        ++streak;
        lastVisit = today;
    }
    return streak;
}

}  // namespace

// Building this list also advances the streak through streakDay, so it writes to the player even
// when the caller only wants to look.
Awards loginAwards(Player& player) {
    Awards awards;
    if (const int vip = player.vipLevel(); vip > 0) {
        // The gift grows with the level: VIP 3 gets 3000 gold. Its claim is noted in a daily
        // counter, unlike those of the streak days, which last until the streak restarts.
        awards.push_back(once(kLoginIds, {.gold = kVipGoldPerLevel * vip}, true, player.daily("awards.vipDay"),
                              {{"day", kVipDay}, {"vip", vip}}));
    }
    const std::int64_t reached = streakDay(player);
    for (int day = 1; day <= std::ssize(kStreak); ++day) {
        awards.push_back(
            once(kLoginIds + day, kStreak[day - 1], day <= reached, dayClaimed(player, day), {{"day", day}}));
    }
    return awards;
}

Awards dailyTasks(Player& player) {
    Awards awards;
    int id = kTaskIds;
    for (const Task& task : kTasks) {
        // Counted before the check that may skip the task, so a hidden task leaves a gap and the
        // ids after it stay the same for all players.
        ++id;
        const std::int64_t done = player.timesToday(task.event);
        // Nobody can choose to have something worth sharing, so that task shows only once it is done.
        if (player.level < task.fromLevel || (task.event == Event::Shared && done == 0)) continue;
        awards.push_back(once(id, task.reward, done >= task.need, player.daily(engine::format("awards.{}", task.name)),
                              progress(task.name, done, task.need)));
    }
    return awards;
}

// One counter per family holds how many of its tiers are claimed. With 2 claimed, indexes 0 and 1
// are done and index 2 is next, whatever the measure says.
std::vector<Awards> achievements(Player& player) {
    std::vector<Awards> families;
    for (const Family& family : kFamilies) {
        Awards& tiers = families.emplace_back();
        // The family's own list has just been added, so the first family gets type 1.
        const auto type = static_cast<int>(families.size());
        const std::int64_t current = family.measure(player);
        std::int64_t& claimed = player.counter(engine::format("awards.tiers.{}", family.name));
        for (const Tier& tier : family.tiers) {
            const auto index = static_cast<int>(tiers.size());
            Reply details = progress(family.name, current, tier.need).set("type", type);
            if (family.name == kVipGifts) details.set("vip", tier.need);
            // Capturing claimed by reference binds the counter itself and not the local name, so
            // the closure still works after this loop has ended.
            tiers.push_back({kAchievementIds + 100 * type + index, tier.reward, current >= tier.need, index < claimed,
                             details, [&claimed, index] {
                                 // Keeps the claimed tiers an unbroken run from the start, on
                                 // which the comparison of index with claimed relies. It also
                                 // stops a second call of the same closure.
                                 require(index == claimed);
                                 ++claimed;
                             }});
        }
    }
    return families;
}

}  // namespace realm::awards
