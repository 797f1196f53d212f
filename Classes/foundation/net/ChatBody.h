// One chat message, as the chat window and the frame bar's ticker show it.
#pragma once

#include <string>

namespace game {

enum class ChatChannel { Public = 1, Team = 2, Private = 3, System = 4 };

struct ChatBody {
    ChatChannel channel = ChatChannel::Public;
    std::string vip;
    /// The sender's name, and the texts before and after it.
    std::string prefix;
    std::string name;
    std::string suffix;
    /// For a system message, the JSON text of its coloured segments.
    std::string content;
    /// The sender's connection, to which a private answer goes; -1 for the system.
    int clientId = -1;
    /// The ticker has shown this system message.
    bool shown = false;

    bool operator==(const ChatBody&) const = default;
};

}  // namespace game
