/*
 * Starts the game from the command line, with a realm of its own if no server is given. Any
 * exception on the way, from the options to the running game, ends up in main() as one line on
 * stderr and a failure code.
 */
#include <csignal>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "host/common/DataFolder.h"
#include "host/common/Device.h"
#include "host/common/Options.h"
#include "host/desktop/DesktopGame.h"
#include "host/desktop/OwnRealm.h"

namespace {

const host::Program kProgram{"brakenhold", "Brakenhold, a card-battle role-playing game."};

void play(host::Options options) {
    if (options.verbose) engine::setLogSink([](std::string_view line) { fmt::print(stderr, "{}\n", line); });
    if (options.country.empty()) options.country = host::systemCountry();
    // The usual path depends on the server as the player gave it, so it is taken before
    // options.server is replaced by the own realm's address.
    const host::DataFolder data(options.dataDir.empty() ? host::DataFolder::usualPath(options.server)
                                                        : options.dataDir);

    const std::string content = engine::files::contentFolder();
    if (!engine::files::exists(content + "/package")) {
        throw std::runtime_error(engine::format("The game's content is missing from {}; ./play builds it.", content));
    }

    // Declared outside the branch so that it outlives the game, which connects to it.
    std::optional<realm::Realm> ownRealm;
    if (options.server.empty()) {
        host::startOwnRealm(ownRealm, {.port = realm::Options::kDefaultPort, .dataDir = data.realmPath()},
                            options.country);
        options.server = ownRealm->url();
    }
    host::DesktopGame(options, data).run();
}

}  // namespace

int main(int argc, char** argv) {
    // Writing to a connection that the other end has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        // Without options there is nothing to play, and that counts as success.
        if (const auto options = host::parseOptions(kProgram, argc, argv)) play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", kProgram.name, error.what());
        return EXIT_FAILURE;
    }
}
