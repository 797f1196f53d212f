// brakenhold-drive: the game without a display, played through commands on standard input.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "realm/Realm.h"
#include "tests/support/Device.h"
#include "tests/support/LocalRealm.h"
#include "tests/support/Player.h"
#include "tests/support/drive/Commands.h"

namespace {

using namespace engine;
using support::Player;

/// Without --server and --data-dir, every run starts from the same fresh device and realm, at the same time of day.
std::unique_ptr<realm::Realm> prepare(Player& player) {
    Player::Setup& setup = player.setup;
    const bool keepsData = !setup.dataFolder.empty();
    if (keepsData) {
        setup.dataFolder = std::filesystem::absolute(setup.dataFolder);
        if (!files::createDirectories(setup.dataFolder) || ::access(setup.dataFolder.c_str(), W_OK) != 0) {
            throw std::runtime_error("The data folder " + setup.dataFolder + " cannot be written.");
        }
    }
    setup.preinstalled = !keepsData && setup.server.empty();
    if (!setup.preinstalled) player.setClock(static_cast<double>(std::time(nullptr)));

    if (!setup.server.empty()) {
        if (!setup.server.ends_with('/')) setup.server += '/';
        // Clients that share a realm must not share a device account.
        player.host.deviceId = format("drive{:x}", std::hash<std::string>()(player.dataFolder()));
        return nullptr;
    }
    realm::Options options = support::realmOptionsFor(player);
    if (keepsData) {
        options.dataDir = setup.dataFolder + "/realm";
        options.cheapPasswordHashes = false;
    }
    auto realm = std::make_unique<realm::Realm>(options);
    setup.server = realm->url();
    return realm;
}

/// True when every command succeeded.
bool obey(Player& player) {
    bool succeeded = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty()) continue;
        try {
            const std::string report = support::runCommand(player, line);
            if (const auto missing = player.takeMissing(); !missing.empty()) {
                throw std::runtime_error("missing " + join(missing, ", "));
            }
            std::cout << (report.empty() ? "ok" : "ok " + report) << std::endl;
        } catch (const std::exception& error) {
            std::cout << "error " << replaceAll(error.what(), "\n", " ") << std::endl;
            succeeded = false;
        }
    }
    return succeeded;
}

int drive(int argc, char** argv) {
    Player player;
    std::string frame = "1136x640";

    CLI::App app("Plays Brakenhold without a display, on a virtual clock.", "brakenhold-drive");
    app.add_option("--server", player.setup.server, "The version server's base; no realm is started")
        ->type_name("URL")
        ->check([](const std::string& url) { return matches(url, "https?://.+") ? "" : "expected an http address"; });
    app.add_option("--data-dir", player.setup.dataFolder, "Keeps the data there, not in a temporary folder")
        ->type_name("DIR");
    app.add_option("--frame", frame, "The screen in pixels")->type_name("WxH")->check([](const std::string& text) {
        return support::parseFrame(text) ? "" : "expected a size such as 1136x640";
    });
    app.add_option("--country", player.host.country, "Chooses the language: CN, TW, DE, RU or any other")
        ->type_name("CC")
        ->check([](const std::string& code) { return matches(code, "[A-Z]{2}") ? "" : "expected two capitals"; });
    app.add_option("--seed", player.setup.seed, "Seeds the game's and the realm's chance")->type_name("N");
    app.add_flag("--verbose", player.setup.echoLog, "Writes the game's log to standard error");
    app.set_version_flag("--version", "brakenhold-drive " + player.host.appVersion);
    app.footer(support::kCommandHelp);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    }
    player.setup.frame = *support::parseFrame(frame);

    const auto realm = prepare(player);
    player.launch();
    const bool succeeded = obey(player);
    player.quit();
    return succeeded ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return drive(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "brakenhold-drive: " << error.what() << '\n';
        return 2;
    }
}
