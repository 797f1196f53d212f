// The folder of downloaded files, and the one function that makes a path in it.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// Not empty, "." or "..", and without a path separator or a NUL.
bool isPlainFileName(std::string_view name);

/// Ends in "/".
std::string downloadFolder();

/// Many names come from a server, so anything but a plain file name gives a path at which no file can lie.
std::string downloadPath(std::string_view name);

}  // namespace game
