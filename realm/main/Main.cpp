// brakenhold-realm: the realm alone, so that several clients can meet.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "engine/core/Log.h"
#include "realm/Realm.h"

namespace {

/// The chat port is the next one.
constexpr int kHighestPort = 65534;

std::string defaultDataDir() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string base = data && *data ? data : std::string(home ? home : ".") + "/.local/share";
    return base + "/brakenhold-realm";
}

}  // namespace

int main(int argc, char** argv) try {
    realm::Options options{.port = realm::Options::kDefaultPort, .dataDir = defaultDataDir()};
    CLI::App app("The servers of Brakenhold.", "brakenhold-realm");
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", options.address, "The IPv4 address to listen on")->type_name("ADDRESS");
    app.add_option("--port", options.port, "The HTTP port; chat uses the next one. 0 takes free ones")
        ->check(CLI::Range(0, kHighestPort));
    app.add_option("--data-dir", options.dataDir, "Where the realm keeps its state")->type_name("DIR");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }

    // Blocked before the realm's threads start, so that they inherit it and only the wait below hears them.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);

    engine::setLogSink([](std::string_view line) { std::cerr << std::string(line) + '\n'; });
    const realm::Realm realm(options);
    std::cout << "The realm is open. Join it with: brakenhold --server " << realm.url() << std::endl;
    int signal = 0;
    sigwait(&quitSignals, &signal);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
