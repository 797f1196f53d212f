// Customer service. The realm has no staff, so a clerk answers every message with stock words, a moment later.
#include "realm/Api.h"
#include "realm/account/Endpoints.h"

namespace realm {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS tickets (
        id INTEGER PRIMARY KEY, player INTEGER NOT NULL, title TEXT NOT NULL, opened INTEGER NOT NULL,
        rating INTEGER NOT NULL DEFAULT 0, answer_due INTEGER NOT NULL DEFAULT 0, unread INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS tickets_of_player ON tickets (player);
    CREATE TABLE IF NOT EXISTS ticket_messages (
        id INTEGER PRIMARY KEY, ticket INTEGER NOT NULL, from_clerk INTEGER NOT NULL, content TEXT NOT NULL,
        sent INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS messages_of_ticket ON ticket_messages (ticket);
)";

constexpr Seconds kClerksDelay = 20;
constexpr int kMostOpenTickets = 10;
constexpr std::size_t kMaxTitleBytes = 35;
constexpr std::size_t kMaxMessageBytes = 299;

constexpr Phrase kFirstAnswer{
    "Thank you, your message is on file. I am this realm's automatic clerk: for more help, ask whoever runs it.",
    "Danke, deine Nachricht ist abgelegt. Ich bin der automatische Schreiber dieses Reichs. Weiter hilft dir, wer es "
    "betreibt.",
    "Спасибо, обращение записано. Я автоматический писарь этого мира: за помощью обратитесь к его владельцу.",
    "谢谢，你的留言已存档。我是本服务器的自动客服，如需更多帮助，请联系服务器管理员。",
    "謝謝，你的留言已存檔。我是本伺服器的自動客服，如需更多協助，請聯絡伺服器管理員。"};
constexpr Phrase kLaterAnswer{"I have added that to your ticket. Rate it when you want it closed.",
                              "Ich habe das deinem Ticket hinzugefügt. Bewerte es, wenn du es schließen möchtest.",
                              "Я добавил это к обращению. Поставьте оценку, чтобы закрыть его.",
                              "已补充到你的工单。评价后工单即会关闭。", "已補充到你的工單。評價後工單即會關閉。"};

bool fits(const std::string& text, std::size_t maxBytes) { return !text.empty() && text.size() <= maxBytes; }

void addMessage(World& world, Id ticket, bool fromClerk, std::string_view content, Seconds sent) {
    world.db.run("INSERT INTO ticket_messages (ticket, from_clerk, content, sent) VALUES (?, ?, ?, ?)",
                 {ticket, fromClerk, content, sent});
}

void addPlayersMessage(World& world, Id ticket, const std::string& content) {
    addMessage(world, ticket, false, content, world.now());
    world.db.run("UPDATE tickets SET answer_due = ? WHERE id = ?", {world.now() + kClerksDelay, ticket});
}

/// The clerk writes when the player next looks, and dates each answer to when it was due.
void writeDueAnswers(World& world, const Player& player) {
    for (const Row& ticket : world.db.rows(
             "SELECT id, answer_due FROM tickets WHERE player = ? AND rating = 0 AND answer_due BETWEEN 1 AND ?",
             {player.id, world.now()})) {
        const Id id = ticket.number("id");
        const bool first =
            world.db.number("SELECT COUNT(*) FROM ticket_messages WHERE ticket = ? AND from_clerk", {id}) == 0;
        addMessage(world, id, true, (first ? kFirstAnswer : kLaterAnswer).in(player.language),
                   ticket.number("answer_due"));
        world.db.run("UPDATE tickets SET answer_due = 0, unread = 1 WHERE id = ?", {id});
    }
}

Reply unreadAnswers(Request& request) {
    return {{"Message",
             Reply::integer(request.world.db.number(
                 "SELECT COUNT(*) FROM tickets WHERE player = ? AND rating = 0 AND unread", {request.playerId}))}};
}

/// The ticket that "msgId" names; refused unless it is the player's own.
Row ownTicket(Request& request) {
    const auto ticket = request.world.db.row("SELECT id, rating FROM tickets WHERE id = ? AND player = ?",
                                             {request.id("msgId"), request.playerId});
    require(ticket.has_value());
    return *ticket;
}

/// Whether this message still waits for its answer, so that the request is one sent twice.
bool isPending(World& world, Id ticket, const std::string& content) {
    return world.db.number(
               "SELECT content = ? AND NOT from_clerk FROM ticket_messages WHERE ticket = ? ORDER BY id DESC LIMIT 1",
               {content, ticket}) != 0;
}

Reply write(Request& request) {
    constexpr int kNotTaken = 5;
    World& world = request.world;
    const std::string& title = request.text("mailtag");
    const std::string& content = request.text("content");
    const auto open =
        world.db.rows("SELECT id, title FROM tickets WHERE player = ? AND rating = 0", {request.playerId});
    for (const Row& ticket : open) {
        if (ticket.text("title") == title && isPending(world, ticket.number("id"), content))
            return ok(unreadAnswers(request));
    }
    if (!fits(title, kMaxTitleBytes) || !fits(content, kMaxMessageBytes) || std::ssize(open) >= kMostOpenTickets) {
        return answer(kNotTaken, unreadAnswers(request));
    }
    const Id ticket = world.db.insert("INSERT INTO tickets (player, title, opened) VALUES (?, ?, ?)",
                                      {request.playerId, title, world.now()});
    addPlayersMessage(world, ticket, content);
    return ok(unreadAnswers(request));
}

Reply list(Request& request) {
    const auto tickets = request.world.db.rows("SELECT * FROM tickets WHERE player = ? AND rating = 0 ORDER BY id DESC",
                                               {request.playerId});
    return ok({{"Message", Reply::list(tickets, [](const Row& ticket) {
                    return Reply{{"orderId", ticket.number("id")},
                                 {"sendTime", wire::dateAndTimeToTheSecond(ticket.number("opened"))},
                                 {"complaintTag", ticket.text("title")},
                                 {"complaintType", Reply::flag(ticket.number("answer_due") != 0)}};
                })}});
}

Reply read(Request& request) {
    Database& db = request.world.db;
    const Id ticket = ownTicket(request).number("id");
    db.run("UPDATE tickets SET unread = 0 WHERE id = ?", {ticket});
    const auto messages = db.rows("SELECT * FROM ticket_messages WHERE ticket = ? ORDER BY id", {ticket});
    return ok({{"Message", Reply::list(messages, [](const Row& message) {
                    return Reply{{"sessionContent", message.text("content")},
                                 {"sender", message.number("from_clerk")},
                                 {"sendTime", wire::dateAndTimeToTheSecond(message.number("sent"))}};
                })}});
}

Reply reply(Request& request) {
    const Row ticket = ownTicket(request);
    const Id id = ticket.number("id");
    const std::string& content = request.text("content");
    require(ticket.number("rating") == 0 && fits(content, kMaxMessageBytes));
    if (!isPending(request.world, id, content)) addPlayersMessage(request.world, id, content);
    return ok(unreadAnswers(request));
}

/// The first rating closes the ticket and stands.
Reply rate(Request& request) {
    constexpr int kSatisfied = 1, kNotSatisfied = 2;
    request.world.db.run("UPDATE tickets SET rating = ? WHERE id = ? AND rating = 0",
                         {request.integer("isSatisfy", kSatisfied, kNotSatisfied), ownTicket(request).number("id")});
    return ok(unreadAnswers(request));
}

Reply playerComplaint(Request& request) {
    enum Type { kWrite = 1, kList = 2, kRead = 3, kReply = 5, kNotice = 6, kRate = 8 };
    writeDueAnswers(request.world, request.player());
    switch (request.integer("type")) {
        case kWrite: return write(request);
        case kList: return list(request);
        case kRead: return read(request);
        case kReply: return reply(request);
        case kNotice: return ok(unreadAnswers(request));
        case kRate: return rate(request);
        default: refuse();
    }
}

}  // namespace

void installComplaints(Rules& rules) {
    rules.schema(kSchema);
    rules.endpoint("playerComplaint.php", playerComplaint);
}

}  // namespace realm
