#pragma once

#include <string_view>

#include "realm/core/ChatRoom.h"
#include "realm/net/Listener.h"

namespace realm {

class Wiretap;
class World;

/// One client of the chat socket: reads its packets, a line each, and runs each in a transaction.
class ChatConnection {
public:
    ChatConnection(World& world, Wiretap& wiretap, const Connection& connection);
    ~ChatConnection();

    /// Returns when the peer leaves or the socket is shut down.
    void serve();

private:
    void handle(std::string_view line);
    void authorize(const engine::Json& packet);
    void write(const std::string& message) const;

    World& world_;
    Wiretap& wiretap_;
    const Connection& connection_;
    const ChatRoom::Line line_;
    Id playerId_ = 0;
};

}  // namespace realm
