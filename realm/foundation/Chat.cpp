/*
 * Handles the three chat commands, each of which refuses empty text before it sends anything.
 * Public and private messages share the form that line builds and count as a Chatted event; a
 * broadcast does neither. Private messages go through whisper once for each side, worded in that
 * reader's language.
 */
#include "realm/foundation/Chat.h"

#include "realm/Api.h"
#include "realm/core/Secrets.h"

namespace realm {
namespace {

// What stands before the partner's name: at most 9 bytes.
constexpr Phrase kTo{"To ", "An ", "Для ", "对 ", "對 "};
constexpr Phrase kFrom{"From ", "Von ", "От ", "来自 ", "來自 "};
// What stands after it.
constexpr std::string_view kSays = ":";
// Takes the place of the colon, as in "To Anna (offline, not delivered):".
constexpr Phrase kOffline{" (offline, not delivered):", " (offline, nicht zugestellt):", " (не в сети, не доставлено):",
                          "（不在线，未送达）:", "（不在線，未送達）:"};

Reply line(const Player& speaker, std::string_view text) {
    return {{"clientid", Reply::integer(speaker.id)}, {"name", toBase64(speaker.nickname)}, {"data", toBase64(text)}};
}

void whisper(const Player& reader, const Player& partner, const Phrase& before, std::string_view after,
             std::string_view text) {
    // The line names the partner, not the writer: the sender reads "To Anna:" and Anna reads "From
    // Ben:".
    reader.world.chat.push(
        reader.id, "private_chat",
        line(partner, text).set("benga", toBase64(before.in(reader.language))).set("end", toBase64(after)));
}

void publicChat(Command& command) {
    const std::string text = command.text();
    require(!text.empty());
    command.world.chat.pushToAll("public_chat", line(command.player, text).set("vip", command.player.vipLevel()));
    command.player.report(Event::Chatted);
}

void privateChat(Command& command) {
    // The packet's text is itself JSON, with the receiver's id and the message, which is in Base64
    // once more.
    const engine::Json inner = engine::Json::parse(command.text()).value_or(engine::Json());
    Player& sender = command.player;
    const Player& receiver = command.world.player(inner["toclientid"].toInt64());
    // Wrapping the inner object as a command gives its "data" the same decoding and refusal as the
    // outer one.
    const std::string text = Command{command.world, sender, inner}.text();
    require(!text.empty());
    // The client shows only what it receives, so the sender gets a copy.
    const bool online = command.world.chat.isOnline(receiver.id);
    whisper(sender, receiver, kTo, online ? kSays : kOffline.in(sender.language), text);
    // A player who writes to themselves already has the sender's copy, so a second line is left
    // out.
    if (receiver.id != sender.id) whisper(receiver, sender, kFrom, kSays, text);
    sender.report(Event::Chatted);
}

/// A player's broadcast carries the player's name, so that nobody can speak as the realm.
void broadcast(Command& command) {
    const std::string text = command.text();
    require(!text.empty());
    command.world.chat.announce({{"huang_1", command.player.nickname + ": "}, {"bai_1", text}});
}

}  // namespace

void installChat(Rules& rules) {
    rules.command("public_chat", publicChat);
    rules.command("private_chat", privateChat);
    rules.command("system_broad", broadcast);
}

}  // namespace realm
