// What the player's source files share.
#pragma once

#include <map>
#include <mutex>

#include "engine/backends/headless/Headless.h"
#include "tests/support/Device.h"
#include "tests/support/Player.h"

namespace support {

struct Player::State {
    engine::Headless backend;
    TemporaryFolder temporaryFolder;
    /// Where each finger rests, or was lifted.
    std::map<int, engine::Point> fingers;
    bool holdingReplies = false;
    /// What the gallery's screens showed that cannot be read well.
    std::vector<std::string> illegible;

    /// The game's other threads also log and miss texts.
    std::mutex mutex;
    std::string log;
    std::vector<std::string> missing;
};

}  // namespace support
