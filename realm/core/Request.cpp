/*
 * Finds a request's player through its world and decodes the text of chat packets.
 */
#include "realm/core/Request.h"

#include "engine/core/Text.h"
#include "realm/core/Secrets.h"
#include "realm/core/World.h"

namespace realm {

Player& Request::player() const { return world.player(playerId); }

std::string Command::text(std::string_view member) const {
    const std::optional<std::string> bytes = fromBase64(packet[member].asString());
    require(bytes.has_value());
    // Base64 can carry any bytes, so this round trip makes the UTF-8 sound.
    return engine::encodeUtf8(engine::decodeUtf8(*bytes));
}

}  // namespace realm
