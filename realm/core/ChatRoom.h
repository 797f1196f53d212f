#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "realm/core/Id.h"
#include "realm/core/Reply.h"

namespace realm {

/// The authorized chat connections, one for each player. A player's id is also the client id on the wire.
/// What is pushed goes out when the transaction commits, and never when it rolls back.
class ChatRoom {
public:
    /// Writes to a connection without waiting.
    using Line = std::function<void(const std::string&)>;

    bool isOnline(Id player) const { return lines_.contains(player); }
    /// Sends {"0":"cmd=><command>","data":Base64(inner)}; nothing to a player who is not online.
    void push(Id player, std::string_view command, const Reply& inner);
    void pushToAll(std::string_view command, const Reply& inner);
    /// A system line of colour segments, such as {{"huang_1", name}, {"bai_1", " drew a card"}}.
    void announce(const Reply& segments) { pushToAll("system_broad", segments); }
    void notify(Id player, const Reply& segments) { push(player, "system_broad", segments); }
    /// Tells the player that the session is over, and stops serving the connection.
    void dismiss(Id player);

    // For the chat server and the transaction.
    void join(Id player, const Line* line) { lines_[player] = line; }
    bool holds(Id player, const Line* line) const;
    void leave(const Line* line);
    void deliver();
    void discard() { outbox_.clear(); }
    static std::string message(std::string_view command, const Reply& inner);

private:
    struct Delivery {
        Id player;
        std::string message;
        bool last = false;
    };

    std::map<Id, const Line*> lines_;
    std::vector<Delivery> outbox_;
};

}  // namespace realm
