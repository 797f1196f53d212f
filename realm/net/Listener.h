#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <string>
#include <thread>

namespace realm {

/// An accepted TCP connection.
struct Connection {
    int socket = -1;
    std::string peerAddress;
    /// Our own address, as this peer reached it.
    std::string localAddress;
};

/// A TCP port that serves each connection on a thread of its own. Destroying it closes them all at once.
class Listener {
public:
    /// Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
    Listener(const std::string& address, int port);
    ~Listener();

    int port() const { return port_; }
    /// Starts accepting. `serve` must return once its socket has been shut down.
    void start(std::function<void(const Connection&)> serve);

private:
    struct Worker {
        Connection connection;
        std::atomic<bool> done = false;
        std::thread thread;
    };

    void acceptAll();
    void adopt(int socket);
    static void finish(Worker& worker);

    int socket_ = -1;
    int port_ = 0;
    std::function<void(const Connection&)> serve_;
    std::atomic<bool> closing_ = false;
    std::thread acceptor_;
    std::list<Worker> workers_;  // The acceptor's, until it has ended.
};

}  // namespace realm
