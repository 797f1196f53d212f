#pragma once

#include <any>
#include <string>

#include "engine/core/Json.h"
#include "realm/core/Form.h"

namespace realm {

class Player;
class World;

/// Where a request came from, and how it reached us.
struct Origin {
    std::string peer;  ///< The client's IP address.
    std::string site;  ///< Such as "http://127.0.0.1:4469".
};

/// One HTTP request, inside its transaction.
class Request : public Form {
public:
    Request(World& world, std::string_view body, Origin origin) : Form(body), world(world), origin(std::move(origin)) {}

    /// The session's player, loaded; whatever changes is saved with the transaction.
    Player& player() const;

    World& world;
    const Origin origin;
    /// 0 on an open endpoint.
    Id playerId = 0;
    /// When set, the reply stores it as the client's session cookie.
    std::string newCookie;
    /// What the endpoint's `prepare` found.
    std::any prepared;
};

/// One packet of an authorized chat connection, inside its transaction.
struct Command {
    /// A Base64 member of the packet, decoded to sound UTF-8. Bad Base64 is refused.
    std::string text(std::string_view member = "data") const;

    World& world;
    Player& player;
    const engine::Json& packet;
};

}  // namespace realm
