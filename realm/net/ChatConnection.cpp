/*
 * Serves one chat client. serve gathers bytes into lines, handle parses a line and picks the
 * command by its "cmd", and authorize ties the connection to a player. Commands other than the
 * authorization run in a transaction and need the chat room to hold this line for that player.
 * Messages to the client leave through line_, which calls write.
 */
#include "realm/net/ChatConnection.h"

#include <sys/socket.h>

#include <array>

#include "engine/core/Log.h"
#include "realm/Api.h"
#include "realm/core/Secrets.h"
#include "realm/core/Sessions.h"
#include "realm/net/Wiretap.h"

namespace realm {
namespace {

using engine::Json;

/// With its line feed. Clients send nothing longer.
constexpr std::size_t kMaxPacketBytes = 1023;

}  // namespace

ChatConnection::ChatConnection(World& world, Wiretap& wiretap, const Connection& connection)
    : world_(world),
      wiretap_(wiretap),
      connection_(connection),
      line_([this](const std::string& message) { write(message); }) {}

// The chat room is given the address of line_, so it must let go of it before this object is gone.
ChatConnection::~ChatConnection() { world_.hangUp(&line_); }

void ChatConnection::serve() {
    std::string pending;
    std::array<char, 4096> block{};
    // A line feed at index 1022 still ends a packet, of 1023 bytes in all. When that many bytes
    // are pending without one, the loop ends and the connection with it.
    while (pending.size() < kMaxPacketBytes) {
        const ssize_t received = ::recv(connection_.socket, block.data(), block.size(), 0);
        if (received < 0 && errno == EINTR) continue;
        if (received <= 0) return;
        pending.append(block.data(), received);
        Pulse& pulse = *connection_.pulse;
        // A missing line feed is found at npos, which is beyond the limit too.
        for (std::size_t end = 0; (end = pending.find('\n')) < kMaxPacketBytes; pending.erase(0, end + 1)) {
            pulse.answering();
            handle(std::string_view(pending).substr(0, end));
        }
        // What is left over is the start of the next packet, so the arrival limit applies; with
        // nothing left the client may stay quiet. arriving does not restart the clock of a packet
        // already under way.
        if (pending.empty()) {
            pulse.waiting();
        } else {
            pulse.arriving();
        }
    }
}

void ChatConnection::handle(std::string_view line) {
    const Json packet = Json::parse(line).value_or(Json());
    const std::string& name = packet["cmd"].asString();
    const auto handler = world_.rules.commands.find(name);
    try {
        if (name == "authorization") {
            authorize(packet);
        } else if (handler != world_.rules.commands.end()) {
            world_.transact([&] {
                // playerId_ alone is not enough: a later authorization that is refused leaves it
                // set but takes the line out of the room.
                require(world_.chat.holds(playerId_, &line_));
                Command command{world_, world_.player(playerId_), packet};
                handler->second(command);
            });
        }
    } catch (const Refusal&) {
        engine::log("realm: the chat command {} was refused", name);
    } catch (const std::exception& error) {
        engine::log("realm: the chat command {} failed: {}", name, error.what());
    }
    // Last, so that a test that sees the count also sees the effect.
    wiretap_.record(name, line);
}

void ChatConnection::authorize(const Json& packet) {
    const Json claim = Json::parse(fromBase64(packet["data"].asString()).value_or("")).value_or(Json());
    const Id claimed = claim["heroid"].toInt64();
    world_.transact([&] {
        // Leaves first, so that the line does not stay joined as an earlier player when the new
        // claim is refused or names another.
        world_.chat.leave(&line_);
        if (!sessions::mayChat(world_, claimed, claim["key"].asString(), connection_.peerAddress)) {
            write(ChatRoom::message("authorization", "refused"));
            return;
        }
        playerId_ = claimed;
        world_.chat.join(playerId_, &line_);
        world_.chat.push(playerId_, "authorization_done", {{"clientid", Reply::integer(playerId_)}, {"data", ""}});
    });
    if (playerId_ != 0) connection_.pulse->trust();
}

void ChatConnection::write(const std::string& message) const {
    // A client that has stopped reading must not hold up the realm; it loses its connection instead.
    const ssize_t sent = ::send(connection_.socket, message.data(), message.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    // A partial send counts as failed, since the rest of the message would be missing from the
    // stream. The shutdown makes recv in serve return, which ends the connection.
    if (sent != std::ssize(message)) ::shutdown(connection_.socket, SHUT_RDWR);
}

}  // namespace realm
