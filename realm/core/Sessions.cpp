#include "realm/core/Sessions.h"

#include "realm/core/Request.h"
#include "realm/core/Rules.h"
#include "realm/core/Secrets.h"
#include "realm/core/World.h"
#include "realm/model/Player.h"

namespace realm::sessions {
namespace {

constexpr int kTokenLength = 32;
/// Superseded sessions are remembered so that their clients can be told why they were logged out.
constexpr int kRememberedSessions = 8;
/// A game that runs asks for its stamina every 5 minutes, even while the player does nothing.
constexpr Seconds kNewcomerAtPlay = 6 * kMinute;

}  // namespace

void install(Rules& rules) {
    rules.schema(R"(
        CREATE TABLE IF NOT EXISTS session_keys (player INTEGER PRIMARY KEY, fingerprint TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS sessions (
            id INTEGER PRIMARY KEY, fingerprint TEXT NOT NULL UNIQUE, player INTEGER NOT NULL, peer TEXT NOT NULL,
            registration INTEGER NOT NULL, live INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS sessions_of_player ON sessions (player))");
}

std::string issueKey(World& world, Id player) {
    std::string key = randomToken(kTokenLength);
    world.db.run("REPLACE INTO session_keys VALUES (?, ?)", {player, fingerprint(key)});
    return key;
}

bool keyMatches(World& world, Id player, std::string_view key) {
    return world.db.row("SELECT 1 FROM session_keys WHERE player = ? AND fingerprint = ?", {player, fingerprint(key)})
        .has_value();
}

bool mayChat(World& world, Id player, std::string_view key, std::string_view peer) {
    const auto session = world.db.row("SELECT peer, registration FROM sessions WHERE player = ? AND live", {player});
    if (!session) return false;
    if (!key.empty()) return keyMatches(world, player, key);
    // A client learns its key only by logging in, so one that has just registered has none to show until its next
    // start, also when it links again after a pause or a broken connection. Nothing on the wire tells it from another
    // program on its address, so the empty key is taken only while the newcomer's game is at play and has no chat
    // connection of its own.
    return session->integer("registration") != 0 && session->text("peer") == peer && !world.chat.isOnline(player) &&
           world.now() - world.player(player).lastSeen <= kNewcomerAtPlay;
}

void open(Request& request, Id player, Opening opening) {
    Database& db = request.world.db;
    db.run("UPDATE sessions SET live = 0 WHERE player = ?", {player});
    db.run(
        "DELETE FROM sessions WHERE id IN (SELECT id FROM sessions WHERE player = ? ORDER BY id DESC "
        "LIMIT -1 OFFSET ?)",
        {player, kRememberedSessions});
    request.newCookie = randomToken(kTokenLength);
    db.run("INSERT INTO sessions (fingerprint, player, peer, registration, live) VALUES (?, ?, ?, ?, 1)",
           {fingerprint(request.newCookie), player, request.origin.peer, opening == Opening::Registration});
    request.world.chat.dismiss(player);
}

std::optional<Session> find(World& world, std::string_view cookie) {
    const auto row = world.db.row("SELECT player, live FROM sessions WHERE fingerprint = ?", {fingerprint(cookie)});
    if (!row) return std::nullopt;
    return Session{row->number("player"), row->integer("live") != 0};
}

void close(World& world, Id player) {
    world.db.run("DELETE FROM sessions WHERE player = ? AND live", {player});
    world.db.run("DELETE FROM session_keys WHERE player = ?", {player});
    world.chat.dismiss(player);
}

}  // namespace realm::sessions
