/*
 * Accepts TCP connections on one thread and serves each on a thread of its own. The acceptor
 * sleeps in poll until a connection comes, the eventfd wakes it or its look is due; then it reaps
 * finished workers, cuts overdue ones and admits a newcomer through makeRoom and adopt. The worker
 * list has no lock: it is the acceptor's until that thread has been joined, and the workers report
 * back through atomics. Connections are ended by shutting the socket down, which makes the serving
 * function return.
 */
#include "realm/net/Listener.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace realm {
namespace {

using std::chrono::milliseconds;

// Without a pause, an accept that keeps failing, for instance for want of file descriptors, would
// spin, because poll reports the socket as ready again at once.
constexpr auto kPauseAfterError = milliseconds(10);
/// How often the acceptor looks for overdue connections, at most and at least.
constexpr auto kLongestLook = milliseconds(1000), kShortestLook = milliseconds(10);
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

Listener::Listener(const std::string& address, int port, Limits limits) : limits_(limits) {
    sockaddr_in own{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    // The cast above would turn port 70000 into 4464, so the range is checked on the original
    // number before a socket is opened.
    if (::inet_pton(AF_INET, address.c_str(), &own.sin_addr) != 1 || !std::in_range<std::uint16_t>(port)) {
        throw std::runtime_error(engine::format("{}:{} is not an IPv4 address and a port.", address, port));
    }
    // Non-blocking, because a connection that poll reported may be gone before accept4 takes it,
    // and the acceptor would then hang.
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    switchOn(socket_, SOL_SOCKET, SO_REUSEADDR);
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 || ::listen(socket_, SOMAXCONN) != 0) {
        // Kept at once, since close may overwrite errno.
        const int error = errno;
        ::close(socket_);
        // Typed, so that a host can tell a port that is taken from other failures.
        throw std::system_error(error, std::generic_category(),
                                engine::format("Cannot listen on {}:{}", address, port));
    }
    // Asked back from the system, which has chosen the number when the port was 0.
    port_ = ntohs(endOf(socket_, ::getsockname).sin_port);
    wake_ = ::eventfd(0, EFD_CLOEXEC);
}

Listener::~Listener() {
    // Set before the wake, so that the acceptor sees it when poll returns. After the join this
    // thread may use workers_.
    closing_ = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
    if (acceptor_.joinable()) acceptor_.join();
    ::close(socket_);
    ::close(wake_);
    // All sockets are shut down before the first join, so that the workers wind up side by side
    // and not one after another.
    for (Worker& worker : workers_) ::shutdown(worker.connection.socket, SHUT_RDWR);
    for (Worker& worker : workers_) finish(worker);
}

void Listener::start(std::function<void(const Connection&)> serve) {
    serve_ = std::move(serve);
    acceptor_ = std::thread(&Listener::acceptAll, this);
}

void Listener::acceptAll() {
    const milliseconds shortestLimit = std::min(
        {limits_.quiet, limits_.arrival, limits_.untrusted > milliseconds(0) ? limits_.untrusted : kLongestLook});
    // With the default limits the shortest is the 1000 ms that stand in for a zero untrusted
    // limit, so the look is 250 ms. An arrival limit of 20 ms would give 5 ms, which is raised to
    // 10.
    const milliseconds look = std::clamp(shortestLimit / 4, kShortestLook, kLongestLook);
    std::array<pollfd, 2> watched{{{.fd = socket_, .events = POLLIN}, {.fd = wake_, .events = POLLIN}}};
    while (!closing_) {
        ::poll(watched.data(), watched.size(), static_cast<int>(look.count()));
        if (closing_) break;
        // Both run on a mere timeout too, and before the accept, so that places which have become
        // free count for the newcomer.
        reap();
        cutOverdue(Pulse::now());
        if ((watched[0].revents & POLLIN) == 0) continue;
        const int socket = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket >= 0) {
            admit(socket);
        } else if (errno != EAGAIN && errno != EINTR) {
            std::this_thread::sleep_for(kPauseAfterError);
        }
    }
}

void Listener::admit(int socket) {
    std::string peerAddress = dotted(endOf(socket, ::getpeername));
    if (!makeRoom(peerAddress)) {
        ::close(socket);
        return;
    }
    adopt(socket, std::move(peerAddress));
}

bool Listener::makeRoom(const std::string& peerAddress) {
    std::map<std::string_view, std::size_t> held;
    std::size_t total = 0;
    for (const Worker& worker : workers_) {
        // A cut connection frees its place at once, even while its thread is still winding up.
        if (worker.cut) continue;
        ++held[worker.connection.peerAddress];
        ++total;
    }
    // An address at its own limit must give up one of its own connections, even when the port has
    // room. For an address not yet seen the lookup adds a count of 0.
    const bool addressFull = held[peerAddress] >= limits_.perAddress;
    if (!addressFull && total < limits_.connections) return true;
    // A full port takes room from the address that holds most, so that one peer's crowd cannot push out the others.
    std::string_view from = peerAddress;
    if (!addressFull) from = std::ranges::max_element(held, {}, [](const auto& entry) { return entry.second; })->first;
    Worker* quietest = nullptr;
    const auto rank = [](Worker& worker) {
        const Pulse::Glimpse glimpse = worker.pulse.glimpse();
        // Pairs compare from the left and false comes before true: a stranger quiet for a second
        // goes before a trusted peer quiet for a minute. Among equals the earliest start goes
        // first.
        return std::pair(worker.pulse.trusted(), glimpse.since);
    };
    for (Worker& worker : workers_) {
        if (worker.cut || worker.connection.peerAddress != from) continue;
        // When all connections of that address are being answered, none is cut and admit closes
        // the newcomer instead.
        if (worker.pulse.glimpse().phase == Pulse::Phase::Answering) continue;
        if (!quietest || rank(worker) < rank(*quietest)) quietest = &worker;
    }
    if (quietest) cut(*quietest);
    return quietest != nullptr;
}

// The untrusted limit runs from the connection's birth, whatever its phase. A phase that began
// after `now` was taken gives a negative age, which is not overdue.
void Listener::cutOverdue(milliseconds now) {
    for (Worker& worker : workers_) {
        if (worker.cut) continue;
        const Pulse::Glimpse glimpse = worker.pulse.glimpse();
        const bool overdue =
            (glimpse.phase == Pulse::Phase::Waiting && now - glimpse.since > limits_.quiet) ||
            (glimpse.phase == Pulse::Phase::Arriving && now - glimpse.since > limits_.arrival) ||
            (limits_.untrusted > milliseconds(0) && !worker.pulse.trusted() && now - worker.born > limits_.untrusted);
        if (overdue) cut(worker);
    }
}

void Listener::reap() {
    workers_.remove_if([](Worker& worker) {
        if (!worker.done) return false;
        finish(worker);
        return true;
    });
}

void Listener::adopt(int socket, std::string peerAddress) {
    switchOn(socket, IPPROTO_TCP, TCP_NODELAY);
    switchOn(socket, SOL_SOCKET, SO_KEEPALIVE);
    // A peer that stops reading must not hold a reply's thread for ever.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limits_.arrival);
    // A limit of 1500 ms becomes 1 second and 500000 microseconds.
    const timeval patience{.tv_sec = seconds.count(), .tv_usec = (limits_.arrival - seconds).count() * 1000};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    // A list does not move its elements, so the thread and the connection's pulse pointer can
    // refer to this worker until it is removed.
    Worker& worker = workers_.emplace_back();
    worker.born = Pulse::now();
    // Starts the clock now; the initial state of zero would look like a wait since the clock's
    // origin.
    worker.pulse.waiting();
    worker.connection = {socket, std::move(peerAddress), dotted(endOf(socket, ::getsockname)), &worker.pulse};
    worker.thread = std::thread([this, &worker] {
        try {
            serve_(worker.connection);
        } catch (const std::exception& error) {
            engine::log("realm: a connection failed: {}", error.what());
        }
        ::shutdown(worker.connection.socket, SHUT_RDWR);
        // The thread's last use of the worker; after it reap may join the thread and remove the
        // element.
        worker.done = true;
    });
}

void Listener::cut(Worker& worker) {
    ::shutdown(worker.connection.socket, SHUT_RDWR);
    worker.cut = true;
}

void Listener::finish(Worker& worker) {
    // The socket is closed after the join, because the thread may use it until then and the system
    // could give its number to a new connection.
    worker.thread.join();
    ::close(worker.connection.socket);
}

}  // namespace realm
