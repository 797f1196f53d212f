#include "realm/net/Listener.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace realm {
namespace {

constexpr std::size_t kMaxConnections = 256;
constexpr auto kPauseAfterError = std::chrono::milliseconds(10);

void switchOn(int socket, int level, int option) {
    const int on = 1;
    ::setsockopt(socket, level, option, &on, sizeof on);
}

sockaddr_in endOf(int socket, int (*query)(int, sockaddr*, socklen_t*)) {
    sockaddr_in end{};
    socklen_t size = sizeof end;
    query(socket, reinterpret_cast<sockaddr*>(&end), &size);
    return end;
}

std::string dotted(const sockaddr_in& end) {
    std::array<char, INET_ADDRSTRLEN> text{};
    ::inet_ntop(AF_INET, &end.sin_addr, text.data(), text.size());
    return text.data();
}

}  // namespace

Listener::Listener(const std::string& address, int port) {
    sockaddr_in own{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    if (::inet_pton(AF_INET, address.c_str(), &own.sin_addr) != 1 || !std::in_range<std::uint16_t>(port)) {
        throw std::runtime_error(engine::format("{}:{} is not an IPv4 address and a port.", address, port));
    }
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    switchOn(socket_, SOL_SOCKET, SO_REUSEADDR);
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 || ::listen(socket_, SOMAXCONN) != 0) {
        const std::string reason = std::generic_category().message(errno);
        ::close(socket_);
        throw std::runtime_error(engine::format("Cannot listen on {}:{}: {}.", address, port, reason));
    }
    port_ = ntohs(endOf(socket_, ::getsockname).sin_port);
}

Listener::~Listener() {
    closing_ = true;
    ::shutdown(socket_, SHUT_RDWR);
    if (acceptor_.joinable()) acceptor_.join();
    ::close(socket_);
    for (Worker& worker : workers_) ::shutdown(worker.connection.socket, SHUT_RDWR);
    for (Worker& worker : workers_) finish(worker);
}

void Listener::start(std::function<void(const Connection&)> serve) {
    serve_ = std::move(serve);
    acceptor_ = std::thread(&Listener::acceptAll, this);
}

void Listener::acceptAll() {
    while (!closing_) {
        const int socket = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        workers_.remove_if([](Worker& worker) {
            if (!worker.done) return false;
            finish(worker);
            return true;
        });
        if (socket >= 0 && workers_.size() < kMaxConnections) {
            adopt(socket);
        } else if (socket >= 0) {
            ::close(socket);
        } else if (!closing_) {
            std::this_thread::sleep_for(kPauseAfterError);
        }
    }
}

void Listener::adopt(int socket) {
    switchOn(socket, IPPROTO_TCP, TCP_NODELAY);
    switchOn(socket, SOL_SOCKET, SO_KEEPALIVE);
    Worker& worker = workers_.emplace_back();
    worker.connection = {socket, dotted(endOf(socket, ::getpeername)), dotted(endOf(socket, ::getsockname))};
    worker.thread = std::thread([this, &worker] {
        try {
            serve_(worker.connection);
        } catch (const std::exception& error) {
            engine::log("realm: a connection failed: {}", error.what());
        }
        ::shutdown(worker.connection.socket, SHUT_RDWR);
        worker.done = true;
    });
}

void Listener::finish(Worker& worker) {
    worker.thread.join();
    ::close(worker.connection.socket);
}

}  // namespace realm
