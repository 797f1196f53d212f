// The chat server's wire format. Packets and messages are JSON objects whose contents travel in Base64.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Classes/foundation/Engine.h"

namespace game {

/// What a received message is.
enum class ChatCommand {
    SystemBroad = 0,
    PublicChat = 1,
    PrivateChat = 2,
    Authorization = 3,
    AuthorizationDone = 4,
    Quit = 5,
    WorldBoss = 6,
    Unknown = 255,
};

/// Compact, with a line feed at the end.
std::string packetText(const Json& packet);
/// The packet that carries `data` under that command.
Json chatPacket(std::string_view command, std::string_view data);
/// Returns a message's command, and its decoded "data" in `inner`.
ChatCommand deCodeContent(std::string_view message, std::string& inner);

/// Cuts the received bytes into messages, however the reads divide them. What is no object is dropped.
class ChatSplitter {
public:
    static constexpr std::size_t kLongestMessage = 10239;

    /// Returns the messages that these bytes complete.
    std::vector<std::string> feed(std::string_view bytes);

private:
    std::string message_;
    int depth_ = 0;
    bool inString_ = false;
    bool escaped_ = false;
};

}  // namespace game
