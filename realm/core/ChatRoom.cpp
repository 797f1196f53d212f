/*
 * Queues chat messages in an outbox and writes them to the players' connections when `deliver`
 * runs, in the order they were pushed. Connections are compared by pointer, so an old one that
 * closes late cannot remove the line that replaced it.
 */
#include "realm/core/ChatRoom.h"

#include <utility>

#include "realm/core/Secrets.h"

namespace realm {

std::string ChatRoom::message(std::string_view command, const Reply& inner) {
    const Reply outer{{"0", "cmd=>" + std::string(command)}, {"data", toBase64(inner.json().dump())}};
    return outer.json().dump() + '\n';
}

void ChatRoom::push(Id player, std::string_view command, const Reply& inner) {
    outbox_.push_back({player, message(command, inner)});
}

void ChatRoom::pushToAll(std::string_view command, const Reply& inner) {
    const std::string text = message(command, inner);
    for (const auto& [player, line] : lines_) outbox_.push_back({player, text});
}

void ChatRoom::dismiss(Id player) { outbox_.push_back({player, message("quit", "session ended"), true}); }

bool ChatRoom::holds(Id player, const Line* line) const {
    const auto found = lines_.find(player);
    return found != lines_.end() && found->second == line;
}

void ChatRoom::leave(const Line* line) {
    std::erase_if(lines_, [line](const auto& entry) { return entry.second == line; });
}

void ChatRoom::deliver() {
    // Emptied before the first write, so a message pushed meanwhile waits for the next delivery.
    for (const Delivery& delivery : std::exchange(outbox_, {})) {
        const auto found = lines_.find(delivery.player);
        if (found == lines_.end()) continue;
        (*found->second)(delivery.message);
        // Later messages to this player in the same batch then find no line and are dropped.
        if (delivery.last) lines_.erase(found);
    }
}

}  // namespace realm
