#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "realm/Options.h"

namespace realm {

class Player;  // realm/model/Player.h
class World;   // realm/core/World.h

/// What a client needs to log in.
struct Credentials {
    std::string account;
    std::string password;
    std::int64_t playerId = 0;
};

/// The game's servers (version, download, account, game and chat), running on threads of their own.
/// Its owner may call every method while requests are being served.
class Realm {
public:
    /// Opens the database and starts listening. Throws std::runtime_error with one sentence for the user when a port
    /// is taken, the data folder cannot be written or the content is missing.
    explicit Realm(Options options);
    ~Realm();

    /// Closes the ports and every connection at once. The state stays.
    void stop();
    /// Listens again, on the same ports.
    void start();

    /// The version server's base, such as "http://127.0.0.1:4469/orvandel/".
    std::string url() const;
    int port() const;
    int chatPort() const;

    // Arranging and reading state.

    /// Runs `work` as one transaction, as a request would. What it throws rolls back and is passed on.
    void transact(const std::function<void(World&)>& work);
    void withPlayer(std::int64_t playerId, const std::function<void(Player&)>& work);
    /// Makes a named account (e-mail "<account>@example.org") with a new player's belongings.
    Credentials createPlayer(std::string_view nickname);
    /// The id of the person, not computer, who was created last; 0 when there is none.
    std::int64_t newestPlayer();
    /// Moves the realm's time ahead of its clock.
    void advanceClock(std::int64_t seconds);

    // Watching and disturbing the wire. A `name` is an endpoint's or a download's file name ("cardUpgrade_.php",
    // "GameConfig.txt"); the first two methods also know chat commands ("worldBoss") and need `recordRequests`.

    /// The body of the latest such request as it was sent; empty when there was none.
    std::string lastBody(std::string_view name) const;
    int requestCount(std::string_view name) const;
    /// The next such request changes nothing and is answered with `body`. Several scripted answers queue up.
    void answerNext(std::string_view name, std::string body);
    /// The next such request changes nothing, and its connection breaks.
    void dropNext(std::string_view name);
    /// The next such request is carried out, but its connection breaks before the reply.
    void loseNextReply(std::string_view name);
    /// The next such request is carried out, and `alter` may change the reply's body, on the realm's own thread.
    void alterNextReply(std::string_view name, std::function<void(std::string& body)> alter);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace realm
