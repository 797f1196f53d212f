// Bare clients of the realm's two protocols, over real sockets. They throw when the realm stays silent for too long.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "realm/Realm.h"

namespace realm::testing {

/// A loopback connection.
class Socket {
public:
    /// `from` is another loopback address to play another machine.
    explicit Socket(int port, const std::string& from = "127.0.0.1");
    ~Socket();
    Socket(const Socket&) = delete;

    void send(std::string_view bytes) const;
    /// These return less than was asked for when the peer closes first.
    std::string readThrough(std::string_view end);
    std::string read(std::size_t count);
    /// Whether the realm closes the connection within `patience`. What it sends meanwhile is dropped.
    bool closesWithin(std::chrono::milliseconds patience);

private:
    bool receive();

    int socket_;
    std::string pending_;
};

/// Keeps its connection and its session cookie, as the game does.
class HttpClient {
public:
    struct Response {
        /// 0 when the connection broke.
        int status = 0;
        std::string body;
    };

    explicit HttpClient(const Realm& realm, std::string from = "127.0.0.1");

    Response get(std::string_view path);
    Response post(std::string_view path, std::string_view body);
    /// Posts to "RevoRovu/<endpoint>". Null when the reply is not JSON.
    engine::Json call(std::string_view endpoint, std::string_view body = "");
    /// The "result" of such a call.
    int resultOf(std::string_view endpoint, std::string_view body = "");
    /// Both login requests. Returns the profile.
    engine::Json logIn(const Credentials& credentials);
    void disconnect() { socket_.reset(); }

    std::string host;
    std::string cookie;
    /// Sent as every request's "Idempotency-Key" while it is not empty; the game gives each post a new one.
    std::string requestKey;
    /// From the last `logIn`.
    std::string key;

private:
    Response exchange(std::string_view method, std::string_view path, std::string_view body);

    int port_;
    std::string from_;
    std::unique_ptr<Socket> socket_;
};

class ChatClient {
public:
    struct Message {
        /// Without its "cmd=>"; empty when the realm has closed the connection.
        std::string command;
        engine::Json inner;
    };

    explicit ChatClient(const Realm& realm, const std::string& from = "127.0.0.1") : socket(realm.chatPort(), from) {}

    /// Whether the realm accepts.
    bool authorize(std::int64_t playerId, std::string_view key);
    /// Encodes `data`; `members` go into the packet as they stand.
    void send(std::string_view command, std::string_view data, engine::Json members = {}) const;
    Message next();

    Socket socket;
};

}  // namespace realm::testing
