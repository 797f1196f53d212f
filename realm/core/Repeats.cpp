/*
 * Makes a repeated request take effect once. `answerOnce` stores the handler's reply under the
 * player, the endpoint and the request's key, and returns the stored reply when the same key comes
 * again. Logging in clears the player's stored replies, so keys are remembered no further back
 * than that.
 */
#include "realm/core/Repeats.h"

#include "realm/core/Request.h"
#include "realm/core/Rules.h"
#include "realm/core/World.h"
#include "realm/model/Player.h"

namespace realm::repeats {
namespace {

// The growing id gives the order of age by which old replies are dropped.
constexpr std::string_view kTable = R"(
    CREATE TABLE IF NOT EXISTS given_replies (
        id INTEGER PRIMARY KEY, player INTEGER NOT NULL, endpoint TEXT NOT NULL, request TEXT NOT NULL,
        reply TEXT NOT NULL, UNIQUE (player, endpoint, request));)";

}  // namespace

void install(Rules& rules) {
    rules.schema(std::string(kTable));
    // The first version kept one reply for each player and endpoint; folders older than that have no such table.
    rules.migration(1, std::string(kTable) + R"(
        CREATE TABLE IF NOT EXISTS last_replies (
            player INTEGER NOT NULL, endpoint TEXT NOT NULL, request TEXT NOT NULL, reply TEXT NOT NULL,
            PRIMARY KEY (player, endpoint));
        INSERT INTO given_replies (player, endpoint, request, reply)
            SELECT player, endpoint, request, reply FROM last_replies;
        DROP TABLE last_replies;)");
    rules.on(Event::LoggedIn, [](Player& player, const Happening&) {
        player.world.db.run("DELETE FROM given_replies WHERE player = ?", {player.id});
    });
}

Reply answerOnce(Request& request, std::string_view endpoint, std::string_view key,
                 const std::function<Reply(Request&)>& handler) {
    // Without a key or a player there is nothing to store a reply under, so the handler runs each
    // time.
    if (key.empty() || request.playerId == 0) return handler(request);

    Database& db = request.world.db;
    if (const auto earlier = db.row("SELECT reply FROM given_replies WHERE player = ? AND endpoint = ? AND request = ?",
                                    {request.playerId, endpoint, key})) {
        return engine::Json::parse(earlier->text("reply")).value();
    }
    // If the handler throws, nothing is stored, and the same key runs it again.
    Reply reply = handler(request);
    db.run("INSERT INTO given_replies (player, endpoint, request, reply) VALUES (?, ?, ?, ?)",
           {request.playerId, endpoint, key, reply.json().dump()});
    // Skips the newest kKeptReplies and deletes the rest. If 3 were kept, ids 5, 6, 8 and 9 would
    // lose 5.
    db.run(
        "DELETE FROM given_replies WHERE id IN (SELECT id FROM given_replies WHERE player = ? AND endpoint = ? "
        "ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {request.playerId, endpoint, kKeptReplies});
    return reply;
}

}  // namespace realm::repeats
