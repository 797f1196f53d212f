/*
 * Keeps mail between players in one database table and serves it through a single endpoint, where
 * the request's "type" selects sending, listing, marking as read or deleting. Handlers keep no
 * state of their own: each works on the table, with the requesting player's id as sender or
 * receiver. Refusals leave the table untouched, because sending checks everything before it
 * inserts.
 */
#include "realm/social/Mail.h"

#include "engine/core/Text.h"
#include "realm/Api.h"

namespace realm {
namespace {

// The values are the wire's "type", so they cannot be renumbered without the client.
enum Operation { kSend = 1, kList = 2, kMarkRead = 3, kDelete = 4 };
constexpr int kUndeliverable = 5;
/// In characters: what the reading screen has room for in any script.
constexpr int kLongestMail = 500;
/// So that nobody can flood a mailbox.
constexpr int kMostFromOneSender = 50;

Reply send(Request& request) {
    World& world = request.world;
    const Id sender = request.playerId;
    const Id receiver = request.id("userId");
    const std::string& content = request.text("content");
    require(!content.empty() && engine::characterCount(content) <= kLongestMail, kUndeliverable);
    require(receiver != sender && world.findPlayer(receiver) != nullptr, kUndeliverable);
    // Read mail counts too, so only a deletion by the receiver makes room. With 49 rows the next
    // mail passes, with 50 it is refused.
    const auto waiting =
        world.db.number("SELECT COUNT(*) FROM mail WHERE receiver = ? AND sender = ?", {receiver, sender});
    require(waiting < kMostFromOneSender, kUndeliverable);
    world.db.insert("INSERT INTO mail (receiver, sender, sent, content) VALUES (?, ?, ?, ?)",
                    {receiver, sender, world.now(), content});
    return ok();
}

Reply list(Request& request) {
    const auto describe = [&request](const Row& mail) {
        // Looked up at each listing, so an old mail shows the sender's present nickname and
        // picture.
        const Player& sender = request.world.player(mail.number("sender"));
        return Reply{{"msgId", mail.number("id")},       {"content", mail.text("content")},
                     {"isRead", mail.number("is_read")}, {"sendTime", wire::dateAndTime(mail.number("sent"))},
                     {"sendUser", sender.nickname},      {"sendUserPic", sender.headPicture},
                     {"sendUserId", sender.id}};
    };
    // Ids grow with each insert, so this puts the newest first. Listing does not mark anything as
    // read.
    const auto mails =
        request.world.db.rows("SELECT * FROM mail WHERE receiver = ? ORDER BY id DESC", {request.playerId});
    return ok({{"Message", Reply::list(mails, describe)}});
}

/// Only the player's own mail is touched. One that is gone is no error, since a lost reply makes the client ask again.
Reply change(Request& request, std::string_view statement) {
    request.world.db.run(statement, {request.id("msgId"), request.playerId});
    return ok();
}

Reply manage(Request& request) {
    switch (request.integer("type")) {
        case kSend: return send(request);
        case kList: return list(request);
        case kMarkRead: return change(request, "UPDATE mail SET is_read = 1 WHERE id = ? AND receiver = ?");
        case kDelete: return change(request, "DELETE FROM mail WHERE id = ? AND receiver = ?");
        default: refuse();
    }
}

}  // namespace

bool hasUnreadMail(Player& player) {
    return player.world.db.number("SELECT COUNT(*) FROM mail WHERE receiver = ? AND NOT is_read", {player.id}) > 0;
}

void installMail(Rules& rules) {
    // AUTOINCREMENT keeps the id of a deleted mail from being given out again, so a repeated
    // delete cannot hit a newer one.
    rules.schema(R"(
        CREATE TABLE IF NOT EXISTS mail (
            id INTEGER PRIMARY KEY AUTOINCREMENT,
            receiver INTEGER NOT NULL,
            sender INTEGER NOT NULL,
            sent INTEGER NOT NULL,
            content TEXT NOT NULL,
            is_read INTEGER NOT NULL DEFAULT 0);
        CREATE INDEX IF NOT EXISTS mail_by_receiver ON mail (receiver);)");
    rules.endpoint("messagemanage.php", manage);
}

}  // namespace realm
