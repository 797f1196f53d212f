#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <thread>

namespace realm {

/// What the server of a connection tells its listener about the peer, so that the listener can tell a connection in
/// use from one that is only held. Called on the connection's own thread.
class Pulse {
public:
    /// Part of a request or packet has come; the rest must follow soon.
    void arriving() {
        if (glimpse().phase != Phase::Arriving) set(Phase::Arriving);
    }
    /// Nothing is half-way: the peer may take its time with the next request.
    void waiting() { set(Phase::Waiting); }
    /// A request is being answered. Until the next `waiting` or `arriving`, the connection is neither timed nor given
    /// away.
    void answering() { set(Phase::Answering); }
    /// The peer has shown who it is, so that it gives way to a newcomer only after every stranger.
    void trust() { trusted_ = true; }

private:
    friend class Listener;
    enum class Phase : std::uint8_t { Waiting, Arriving, Answering };
    struct Glimpse {
        Phase phase;
        /// Since when, on the steady clock.
        std::chrono::milliseconds since;
    };

    static constexpr int kPhaseBits = 2;

    static std::chrono::milliseconds now() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
    void set(Phase phase) {
        state_ = static_cast<std::uint64_t>(now().count()) << kPhaseBits | static_cast<std::uint64_t>(phase);
    }
    Glimpse glimpse() const {
        const std::uint64_t state = state_;
        return {static_cast<Phase>(state & ((1U << kPhaseBits) - 1)), std::chrono::milliseconds(state >> kPhaseBits)};
    }
    bool trusted() const { return trusted_; }

    /// The phase in the lowest bits, its start above them: one word, so that a glimpse is never torn.
    std::atomic<std::uint64_t> state_ = 0;
    std::atomic<bool> trusted_ = false;
};

/// An accepted TCP connection.
struct Connection {
    int socket = -1;
    std::string peerAddress;
    /// Our own address, as this peer reached it.
    std::string localAddress;
    Pulse* pulse = nullptr;
};

/// A TCP port that serves each connection on a thread of its own. It closes connections whose peers send too little
/// for too long, and when it is full, the one that has waited longest gives way to a newcomer. Destroying it closes
/// them all at once.
class Listener {
public:
    struct Limits {
        std::size_t connections = 256;
        /// How many connections one peer address may hold.
        std::size_t perAddress = 64;
        /// Between requests.
        std::chrono::milliseconds quiet{std::chrono::minutes(2)};
        /// From a request's first byte to its last.
        std::chrono::milliseconds arrival{std::chrono::seconds(20)};
        /// Until the peer is trusted; zero for ever.
        std::chrono::milliseconds untrusted{0};
    };

    /// Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
    Listener(const std::string& address, int port, Limits limits);
    ~Listener();

    int port() const { return port_; }
    /// Starts accepting. `serve` must return once its socket has been shut down.
    void start(std::function<void(const Connection&)> serve);

private:
    struct Worker {
        Connection connection;
        Pulse pulse;
        std::chrono::milliseconds born{};
        /// Shut down by us, and no longer counted.
        bool cut = false;
        std::atomic<bool> done = false;
        std::thread thread;
    };

    void acceptAll();
    void admit(int socket);
    void adopt(int socket, std::string peerAddress);
    /// Makes room for a newcomer from `peerAddress`. False when every connection is in use.
    bool makeRoom(const std::string& peerAddress);
    void cutOverdue(std::chrono::milliseconds now);
    void reap();
    static void cut(Worker& worker);
    static void finish(Worker& worker);

    int socket_ = -1;
    /// Wakes the acceptor to close.
    int wake_ = -1;
    int port_ = 0;
    Limits limits_;
    std::function<void(const Connection&)> serve_;
    std::atomic<bool> closing_ = false;
    std::thread acceptor_;
    std::list<Worker> workers_;  // The acceptor's, until it has ended.
};

}  // namespace realm
