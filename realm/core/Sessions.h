// Cookie sessions and the keys that open them. A player has one live session; only fingerprints are stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "realm/core/Id.h"

namespace realm {

class Request;
class Rules;
class World;

namespace sessions {

constexpr std::string_view kCookieName = "session";

struct Session {
    Id player = 0;
    /// False once the player has logged in again, here or elsewhere.
    bool live = false;
};

enum class Opening { Login, Registration };

void install(Rules& rules);

/// A new key for the player request and the chat socket, in place of the one before.
std::string issueKey(World& world, Id player);
bool keyMatches(World& world, Id player, std::string_view key);
/// Whether a chat connection from `peer` may speak as the player.
bool mayChat(World& world, Id player, std::string_view key, std::string_view peer);

/// Supersedes the player's session and hands the request its cookie.
void open(Request& request, Id player, Opening opening);
std::optional<Session> find(World& world, std::string_view cookie);
/// Ends the live session, and with it the key.
void close(World& world, Id player);

}  // namespace sessions
}  // namespace realm
