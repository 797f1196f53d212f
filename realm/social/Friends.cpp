// The friend list, and finding, asking and removing friends.
#include "realm/social/Friends.h"

#include <utility>

#include "realm/social/Mail.h"

namespace realm {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS friendships (
        player INTEGER NOT NULL, other INTEGER NOT NULL, points INTEGER NOT NULL, called_day INTEGER NOT NULL,
        occasion INTEGER NOT NULL, PRIMARY KEY (player, other));
    CREATE INDEX IF NOT EXISTS friendships_by_other ON friendships (other);
    CREATE TABLE IF NOT EXISTS friend_requests (
        player INTEGER NOT NULL, asker INTEGER NOT NULL, PRIMARY KEY (player, asker));)";

enum class Action { Add = 1, Answer, Remove, Search, Suggest, ListRequests };
constexpr int kAccept = 1;
constexpr int kOwnListFull = 5;
constexpr int kOtherListFull = 6;
constexpr int kFriendsPerVipLevel = 2;
constexpr int kPlayersShown = 8;

Friendship fromRow(const Row& row) {
    return {row.number("other"), row.integer("points"), row.number("called_day"), row.integer("occasion")};
}

bool hasRoom(const Player& player) {
    const int limit = player.benefits().friendLimit + kFriendsPerVipLevel * player.vipLevel();
    return player.computer || std::ssize(Friendship::allOf(player)) < limit;
}

void requireRoom(const Player& player, const Player& other) {
    require(hasRoom(player), kOwnListFull);
    require(hasRoom(other), kOtherListFull);
}

std::vector<Id> askersOf(const Player& player) {
    return player.world.db.numbers("SELECT asker FROM friend_requests WHERE player = ? ORDER BY rowid", {player.id});
}

/// Whether there was such a request.
bool takeRequest(const Player& player, const Player& asker) {
    return player.world.db.run("DELETE FROM friend_requests WHERE player = ? AND asker = ?", {player.id, asker.id}) > 0;
}

void befriend(Player& one, Player& another) {
    for (const auto& [player, other] : {std::pair(&one, &another), std::pair(&another, &one)}) {
        Friendship{.other = other->id}.save(*player);
        player->report(Event::FriendAdded, {.subject = other->id});
    }
}

/// Computer-run players agree at once, and so does somebody who has asked first.
void ask(Player& player, Player& other) {
    require(player.id != other.id);
    if (Friendship::find(player, other.id)) return;
    requireRoom(player, other);
    if (takeRequest(player, other) || other.computer) return befriend(player, other);
    player.world.db.run("INSERT OR IGNORE INTO friend_requests VALUES (?, ?)", {other.id, player.id});
}

void answerRequest(Player& player, Player& asker, bool accepted) {
    const bool wasAsked = takeRequest(player, asker);
    if (!accepted || Friendship::find(player, asker.id)) return;
    require(wasAsked);
    requireRoom(player, asker);
    befriend(player, asker);
}

/// On the first visit the humblest computer-run players keep the player company, so that there is something to try.
void welcome(Player& player) {
    constexpr int kPoints[] = {300, 130, 20};
    if (std::exchange(player.counter("friends.welcomed"), 1) != 0) return;
    World& world = player.world;
    const std::vector<Id> company =
        world.selectPlayers("WHERE computer ORDER BY level, id LIMIT ?", {std::ssize(kPoints)});
    for (std::size_t i = 0; i < company.size(); ++i) {
        const Player& other = world.player(company[i]);
        if (Friendship::find(player, other.id) || !hasRoom(player)) continue;
        Friendship{.other = other.id, .points = kPoints[i], .occasion = i == 1 ? other.level : 0}.save(player);
        Friendship{.other = player.id, .points = kPoints[i]}.save(other);
        if (i == 0) deliverGift(player, other, GiftType::Call);
    }
}

Reply describe(const Player& other) {
    const World& world = other.world;
    const bool present = other.computer || world.chat.isOnline(other.id);
    return {{"userId", other.id},
            {"name", other.nickname},
            {"headPic", other.headPicture},
            {"level", other.level},
            {"last", present ? 0 : std::max<Seconds>(0, world.now() - other.lastSeen)}};
}

Reply listOf(World& world, const std::vector<Id>& players) {
    return ok({{"Friends", Reply::list(players, [&world](Id id) { return describe(world.player(id)); })}});
}

Reply friendList(Request& request) {
    Player& player = request.player();
    welcome(player);
    const auto describeFriend = [&](const Friendship& friendship) {
        const Player& other = request.world.player(friendship.other);
        const std::string occasion =
            engine::replaceAll(std::string(kOccasion.in(player.language)), "#", std::to_string(friendship.occasion));
        return describe(other).merge({{"num", friendship.points},
                                      {"can", friendship.calledDay != request.world.today()},
                                      {"cong", friendship.occasion != 0 ? occasion : "0"},
                                      {"card", offeredCard(other)}});
    };
    return ok(sendingLimits(player).merge({{"Friends", Reply::list(Friendship::allOf(player), describeFriend)},
                                           {"newMes", hasUnreadMail(player)},
                                           {"newApply", !askersOf(player).empty()},
                                           {"newgift", hasGifts(player)}}));
}

/// Strangers whose name holds the word: the shortest names first, so that the very name is always among them.
std::vector<Id> search(const Player& player, const std::string& word) {
    return player.world.selectPlayers(
        "WHERE id != ?1 AND id NOT IN (SELECT other FROM friendships WHERE player = ?1) "
        "AND instr(lower(nickname), lower(?2)) ORDER BY length(nickname), id LIMIT ?3",
        {player.id, word, kPlayersShown});
}

/// Eight of the strangers nearest in level; people count as nearer than computer-run players.
std::vector<Id> suggest(const Player& player) {
    World& world = player.world;
    std::vector<Id> near = world.selectPlayers(
        "WHERE id != ?1 AND id NOT IN (SELECT other FROM friendships WHERE player = ?1) "
        "ORDER BY computer, abs(level - ?2), id LIMIT ?3",
        {player.id, player.level, 2 * kPlayersShown});
    while (std::ssize(near) > kPlayersShown) {
        near.erase(near.begin() + world.random.between(0, static_cast<int>(near.size()) - 1));
    }
    return near;
}

Reply manageFriends(Request& request) {
    World& world = request.world;
    Player& player = request.player();
    const auto other = [&]() -> Player& { return world.player(request.id("userId")); };
    switch (static_cast<Action>(request.integer("type"))) {
        case Action::Add: ask(player, other()); return ok();
        case Action::Answer: answerRequest(player, other(), request.integer("accept", 1, 2) == kAccept); return ok();
        case Action::Remove:
            world.db.run("DELETE FROM friendships WHERE (player = ?1 AND other = ?2) OR (player = ?2 AND other = ?1)",
                         {player.id, other().id});
            return ok();
        case Action::Search: return listOf(world, search(player, request.text("word")));
        case Action::Suggest: return listOf(world, suggest(player));
        case Action::ListRequests: return listOf(world, askersOf(player));
    }
    refuse();
}

void askByName(Command& command) {
    Player* other = command.world.findPlayerNamed(command.text());
    require(other != nullptr);
    ask(command.player, *other);
}

}  // namespace

std::vector<Friendship> Friendship::allOf(const Player& player) {
    std::vector<Friendship> all;
    for (const Row& row :
         player.world.db.rows("SELECT * FROM friendships WHERE player = ? ORDER BY points DESC, other", {player.id})) {
        all.push_back(fromRow(row));
    }
    return all;
}

std::optional<Friendship> Friendship::find(const Player& player, Id other) {
    const auto row =
        player.world.db.row("SELECT * FROM friendships WHERE player = ? AND other = ?", {player.id, other});
    return row ? std::optional(fromRow(*row)) : std::nullopt;
}

Friendship Friendship::of(const Player& player, Id other) {
    const auto found = find(player, other);
    if (!found) refuse();
    return *found;
}

void Friendship::save(const Player& player) const {
    player.world.db.run("INSERT OR REPLACE INTO friendships VALUES (?, ?, ?, ?, ?)",
                        {player.id, other, std::min(points, kMaxPoints), calledDay, occasion});
}

void installFriends(Rules& rules) {
    rules.schema(kSchema);
    rules.endpoint("friend.php", friendList);
    rules.endpoint("friendmanage.php", manageFriends);
    rules.command("addfriend", askByName);
    rules.on(Event::LevelGained, [](Player& player, const Happening& level) {
        player.world.db.run("UPDATE friendships SET occasion = ? WHERE other = ?", {level.subject, player.id});
    });
    rules.addToProfile(
        [](Player& player, Reply& profile) { profile.set("event", !askersOf(player).empty() || hasGifts(player)); });
    installFriendGifts(rules);
    installLoans(rules);
}

}  // namespace realm
