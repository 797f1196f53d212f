#pragma once

#include <chrono>
#include <cstddef>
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

/// How the realm keeps its ports open to every player: a connection whose peer sends too little for too long is
/// closed, and a full port makes room for a newcomer by closing the one that has waited longest.
struct ConnectionLimits {
    /// On each port.
    std::size_t connections = 256;
    /// What one peer address may hold of them. Every player on one machine shares 127.0.0.1, and a game holds about two
    /// connections on each port.
    std::size_t perAddress = 64;
    /// Between requests. A game that finds its kept connection closed opens another.
    std::chrono::milliseconds httpQuiet{std::chrono::minutes(2)};
    /// Between chat packets. Chat clients send a keep-alive every 25 s.
    std::chrono::milliseconds chatQuiet{std::chrono::seconds(90)};
    /// From the first byte of a request or packet to its last, and for a reply that the peer does not read.
    std::chrono::milliseconds arrival{std::chrono::seconds(20)};
    /// For a chat connection to authorize. Clients try again every 5 s.
    std::chrono::milliseconds authorization{std::chrono::seconds(30)};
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

    ConnectionLimits connections;

    /// Whether a new database is peopled with computer-run players.
    bool computerPlayers = true;
    /// For tests: hashes passwords at the lowest cost.
    bool cheapPasswordHashes = false;
    /// For tests: keeps what `Realm::lastBody` and `Realm::requestCount` report.
    bool recordRequests = false;
    /// For tests: called on the realm's own thread as a password is about to be checked, outside transactions.
    std::function<void()> whileCheckingPassword;
    /// For tests: called on the realm's own thread as a new password is about to be hashed, outside transactions.
    std::function<void()> whileHashingPassword;
};

}  // namespace realm
