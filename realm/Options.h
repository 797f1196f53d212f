#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace realm {

/// An e-mail that the realm wants delivered.
struct Letter {
    std::string address;
    std::string text;
};

/// How a realm is set up.
struct Options {
    static constexpr int kDefaultPort = 4469;

    /// The IPv4 address to listen on.
    std::string address = "127.0.0.1";
    /// The HTTP port; 0 takes any free one.
    int port = 0;
    /// The chat port; 0 takes the one after a fixed `port`, or else any free one.
    int chatPort = 0;

    /// The folder of the database, made when missing. Empty keeps everything in memory.
    std::string dataDir;
    /// The folder that holds `download/` and `tables/`. Empty means `../../content`, seen from the program.
    std::string contentDir;

    /// Seconds since 1970; empty means the system's clock. Called on the realm's own threads.
    std::function<std::int64_t()> clock;
    /// Seeds the rolls of the rules. Passwords and session keys never depend on it.
    std::optional<std::uint64_t> seed;
    /// Takes password-recovery letters, on the realm's own threads. Empty writes them to `<dataDir>/outbox/`.
    std::function<void(const Letter&)> sendMail;

    /// Whether a new database is peopled with computer-run players.
    bool computerPlayers = true;
    /// For tests: hashes passwords at the lowest cost.
    bool cheapPasswordHashes = false;
    /// For tests: keeps what `Realm::lastBody` and `Realm::requestCount` report.
    bool recordRequests = false;
};

}  // namespace realm
