// The command language of brakenhold-drive.
#pragma once

#include <string>
#include <string_view>

namespace support {

class Player;

extern const char* const kCommandHelp;

/// Carries out one line and returns what it has to report, if anything. Throws when it fails.
std::string runCommand(Player& player, std::string_view line);

}  // namespace support
