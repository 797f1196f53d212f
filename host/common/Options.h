// The command line of the programs that run the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace host {

struct Options {
    /// The version server's base, ending in "/". Empty starts a realm in this process.
    std::string server;
    /// Empty when not given.
    std::string dataDir;
    engine::Size frame{1136, 640};
    /// Two capital letters; empty when not given.
    std::string country;
    bool verbose = false;
    std::optional<std::uint64_t> seed;
};

struct Program {
    std::string name;
    std::string description;
    bool takesSeed = false;
    /// Ends the help.
    std::string footer;
};

/// Nothing when --help or --version was asked for and has been answered on standard output.
/// Throws std::runtime_error with one sentence for a bad option.
std::optional<Options> parseOptions(const Program& program, int argc, const char* const* argv);

}  // namespace host
