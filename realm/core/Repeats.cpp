#include "realm/core/Repeats.h"

#include "realm/core/Request.h"
#include "realm/core/Rules.h"
#include "realm/core/World.h"

namespace realm::repeats {

void install(Rules& rules) {
    rules.schema(R"(
        CREATE TABLE IF NOT EXISTS last_replies (
            player INTEGER NOT NULL, endpoint TEXT NOT NULL, request TEXT NOT NULL, reply TEXT NOT NULL,
            PRIMARY KEY (player, endpoint)))");
}

Reply answerOnce(Request& request, std::string_view endpoint, std::string_view key,
                 const std::function<Reply(Request&)>& handler) {
    if (key.empty() || request.playerId == 0) return handler(request);

    Database& db = request.world.db;
    if (const auto earlier = db.row("SELECT reply FROM last_replies WHERE player = ? AND endpoint = ? AND request = ?",
                                    {request.playerId, endpoint, key})) {
        return engine::Json::parse(earlier->text("reply")).value();
    }
    Reply reply = handler(request);
    db.run("REPLACE INTO last_replies VALUES (?, ?, ?, ?)", {request.playerId, endpoint, key, reply.json().dump()});
    return reply;
}

}  // namespace realm::repeats
