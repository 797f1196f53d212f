// brakenhold-drive: the game without a display, played through commands on standard input.
#include <ctime>
#include <iostream>

#include "engine/core/Text.h"
#include "host/common/DataFolder.h"
#include "host/common/Options.h"
#include "realm/Realm.h"
#include "tests/support/LocalRealm.h"
#include "tests/support/Player.h"
#include "tests/support/drive/Commands.h"

namespace {

using namespace engine;
using support::Player;

/// True when every command succeeded.
bool obey(Player& player) {
    bool succeeded = true;
    for (std::string line; std::getline(std::cin, line);) {
        // getline strips only the newline, so input with CRLF endings would otherwise leave a
        // carriage return on the command.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty()) continue;
        try {
            const std::string report = support::runCommand(player, line);
            // A command that returned normally still fails if the player reports anything missing;
            // the throw lands in the catch below, so the line gets one error reply and no ok.
            if (const auto missing = player.takeMissing(); !missing.empty()) {
                throw std::runtime_error("missing " + join(missing, ", "));
            }
            // endl flushes, so a program driving this through a pipe can read each reply before it
            // sends the next command.
            std::cout << (report.empty() ? "ok" : "ok " + report) << std::endl;
        } catch (const std::exception& error) {
            // Line breaks in the message become spaces to keep the reply on one line. The loop
            // then goes on, and the failure shows only in the final result.
            std::cout << "error " << replaceAll(error.what(), "\n", " ") << std::endl;
            succeeded = false;
        }
    }
    return succeeded;
}

/// Without --server and --data-dir, every run starts on the same fresh device and realm, at the same time of day.
bool drive(const host::Options& options) {
    const bool keepsData = !options.dataDir.empty();
    const bool standsAlone = !keepsData && options.server.empty();

    Player player;
    const host::DataFolder folder(keepsData ? options.dataDir : player.dataFolder());
    player.setup = {.server = options.server,
                    .dataFolder = folder.path(),
                    .frame = options.frame,
                    .seed = options.seed.value_or(player.setup.seed),
                    .preinstalled = standsAlone,
                    .echoLog = options.verbose};
    if (!options.country.empty()) player.host.country = options.country;
    // A kept folder or an outside server gets the folder's device id and the real time; a
    // standalone run leaves the player's defaults, which keeps it repeatable.
    if (!standsAlone) {
        player.host.deviceId = folder.deviceId();
        player.setClock(static_cast<double>(std::time(nullptr)));
    }

    // Declared outside the if so that a local realm keeps running until after player.quit().
    std::optional<realm::Realm> realm;
    if (options.server.empty()) {
        realm::Options realmOptions = support::realmOptionsFor(player);
        realmOptions.dataDir = keepsData ? folder.realmPath() : "";
        realmOptions.cheapPasswordHashes = !keepsData;
        // The address must be in the setup before launch().
        player.setup.server = realm.emplace(realmOptions).url();
    }

    player.launch();
    const bool succeeded = obey(player);
    player.quit();
    return succeeded;
}

}  // namespace

int main(int argc, char** argv) {
    const host::Program program{.name = "brakenhold-drive",
                                .description = "Plays Brakenhold without a display, on a virtual clock.",
                                .takesSeed = true,
                                .footer = support::kCommandHelp};
    try {
        const auto options = host::parseOptions(program, argc, argv);
        // Exit status is 0 when parsing yields no options or all commands succeed, 1 when a
        // command failed, and 2 for an exception outside the command loop.
        return !options || drive(*options) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << program.name << ": " << error.what() << '\n';
        return 2;
    }
}
