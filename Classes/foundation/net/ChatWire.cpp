/*
 * Builds outgoing packets and turns received bytes into commands with decoded contents.
 * ChatSplitter::feed() gathers bytes until the braces balance and returns whole messages;
 * deCodeContent() takes one, decodes its data and finds its command in kCommands. The splitter
 * keeps an unfinished message between calls, so one splitter serves one stream, fed in order.
 */
#include "Classes/foundation/net/ChatWire.h"

#include "Classes/foundation/net/CBase64.h"

namespace game {
namespace {

// Names are compared whole, so "authorization" cannot match "authorization_done" whichever comes
// first.
constexpr struct {
    std::string_view name;
    ChatCommand command;
    std::string_view note;
} kCommands[] = {
    {"cmd=>system_broad", ChatCommand::SystemBroad, "收到系统包"},
    {"cmd=>public_chat", ChatCommand::PublicChat, "收到公聊包"},
    {"cmd=>private_chat", ChatCommand::PrivateChat, "私聊"},
    {"cmd=>authorization_done", ChatCommand::AuthorizationDone, "已授权包"},
    {"cmd=>authorization", ChatCommand::Authorization, "授权"},
    {"cmd=>worldBoss", ChatCommand::WorldBoss, "世界boss"},
    {"cmd=>quit", ChatCommand::Quit, "退出"},
};

}  // namespace

std::string packetText(const Json& packet) { return packet.dump() + '\n'; }

Json chatPacket(std::string_view command, std::string_view data) {
    return Json::object({{"cmd", command}, {"data", CBase64::Encode(data)}});
}

// A failed parse leaves `inner` untouched, while an unknown command still fills it.
ChatCommand deCodeContent(std::string_view message, std::string& inner) {
    const std::optional<Json> outer = Json::parse(message);
    if (!outer) {
        log("deCodeContent：解析失败");
        return ChatCommand::Unknown;
    }
    log("deCodeContent：解析成功");
    inner = CBase64::Decode((*outer)["data"].asString());
    // Cuts at the first zero byte: "abc" followed by two zeros shrinks from 5 bytes to 3. Without
    // a zero, find() returns npos and the size wins.
    inner.resize(std::min(inner.find('\0'), inner.size()));
    for (const auto& [name, command, note] : kCommands) {
        // Received messages name their command under "0", not under the "cmd" that chatPacket()
        // writes.
        if ((*outer)["0"].asString() != name) continue;
        logLine(note);
        return command;
    }
    return ChatCommand::Unknown;
}

std::vector<std::string> ChatSplitter::feed(std::string_view bytes) {
    std::vector<std::string> messages;
    for (const char byte : bytes) {
        // A brace that opens a line starts a message, so an unfinished one does not swallow those behind it.
        if (message_.size() == kLongestMessage || (byte == '{' && message_.ends_with('\n'))) *this = {};
        if (message_.empty() && byte != '{') continue;
        message_ += byte;
        // The byte after a backslash has no effect, so an escaped quote does not end the string
        // and braces behind it stay text.
        if (std::exchange(escaped_, false)) continue;
        if (byte == '"') inString_ = !inString_;
        if (inString_) {
            escaped_ = byte == '\\';
        } else if (byte == '{') {
            ++depth_;
        } else if (byte == '}' && --depth_ == 0) {
            messages.push_back(std::exchange(message_, {}));
        }
    }
    return messages;
}

}  // namespace game
