/*
 * Runs one thread that connects, serves the link and starts over with a new socket when a send
 * reports it broken. Other threads send packets, replace the authorization or wait until the
 * expected answers are in. The mutex guards what they share, an eventfd cuts the thread's waits
 * short, and the condition variable announces changes. Received bytes pass through the splitter to
 * the inbox, whose resulting command then settles an awaited answer.
 */
#include "Classes/foundation/net/ChatConnection.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <limits>

#include "Classes/foundation/net/ChatInbox.h"

namespace game {
namespace {

constexpr std::size_t kLongestPacket = 1023;
constexpr std::chrono::seconds kLongestAttempt{10};

// The socket is non-blocking, so sending under the lock can't stall and waiting is left to poll.
// TCP_NODELAY lets small packets leave without being gathered first.
int newSocket() {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    if (socket >= 0) ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return socket;
}

/// Whether the socket is ready at once: 1 or 0, and -1 when the test itself fails.
int isReady(int socket, short events) {
    pollfd entry{socket, events, 0};
    return ::poll(&entry, 1, 0);
}

// These errors mean that nothing was transferred this time, not that the link is lost.
bool isPassing(int error) { return error == EAGAIN || error == EINTR; }

}  // namespace

std::unique_ptr<ChatConnection> ChatConnection::open(std::string_view address, int port, std::string authorization,
                                                     const ChatTimings& timings, ChatInbox& inbox) {
    std::unique_ptr<ChatConnection> connection(new ChatConnection(timings, inbox));
    connection->address_.sin_family = AF_INET;
    connection->address_.sin_port = htons(static_cast<std::uint16_t>(port));
    // inet_pton accepts only a numeric IPv4 address, not a host name, and returns 1 on success.
    if (::inet_pton(AF_INET, std::string(address).c_str(), &connection->address_.sin_addr) != 1 || port <= 0 ||
        port > std::numeric_limits<std::uint16_t>::max()) {
        log("The chat server has no usable address: {}:{}", address, port);
        return nullptr;
    }
    connection->socket_ = newSocket();
    connection->wakeUp_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (connection->socket_ < 0 || connection->wakeUp_ < 0) {
        log("socket初始化失败1");
        return nullptr;
    }
    log("-----------开始连接socket-------------");
    connection->authorization_ = std::move(authorization);
    // The thread starts last, because it reads the address, both descriptors and the authorization
    // at once. On the earlier returns there is no thread, and the destructor just closes what was
    // opened.
    connection->thread_ = std::thread(&ChatConnection::run, connection.get());
    return connection;
}

ChatConnection::~ChatConnection() {
    if (thread_.joinable()) {
        // The flag must be set before the wake-up, or the thread could wake, see no reason to stop
        // and wait again. The descriptors are closed only after the join, as the thread uses them
        // until then.
        stopping_ = true;
        wake();
        thread_.join();
    }
    if (socket_ >= 0) ::close(socket_);
    if (wakeUp_ >= 0) ::close(wakeUp_);
}

ChatConnection::Sent ChatConnection::send(std::string_view packet, std::optional<ChatCommand> answer) {
    const std::lock_guard lock(mutex_);
    if (state_ != ConnectState::Communicating || packet.size() > kLongestPacket) return Sent::No;
    // The system would accept one more packet for a closed peer, and lose it.
    if (peerClosed_) return Sent::Broken;
    // The test doesn't wait: a full send buffer gives No, and the caller may try later.
    if (const int ready = isReady(socket_, POLLOUT); ready <= 0) {
        logLine(ready == 0 ? "连接判断超时!" : "连接判断错误!");
        return Sent::No;
    }
    // MSG_NOSIGNAL turns a write to a closed link into an error instead of a signal that would end
    // the process.
    const ssize_t written = ::send(socket_, packet.data(), packet.size(), MSG_NOSIGNAL);
    if (written < 0 && isPassing(errno)) return Sent::No;
    // Half a packet would spoil the next one too.
    if (written != std::ssize(packet)) return Sent::Broken;
    // The set counts duplicates: two packets that expect the same kind of answer need two answers.
    if (answer) awaited_.insert(*answer);
    return Sent::Yes;
}

void ChatConnection::authorizeAgain(std::string authorization) {
    update([&] {
        authorization_ = std::move(authorization);
        authorizationDue_ = true;
    });
    wake();
}

bool ChatConnection::waitUntilSettled(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // An old refusal says nothing about a server that has started since.
    if (std::exchange(refused_, false)) wake();
    // The wait releases the lock, so the thread can go on. After a timeout the missing answers are
    // forgotten, or they would hold up the next wait as well.
    if (changed_.wait_for(lock, timeout, [this] { return isSettled(); })) return true;
    awaited_.clear();
    return false;
}

// Needs the lock held. Without a working link, only a failed attempt settles the wait. With one,
// no message may be in progress, no authorization due, no answer awaited and no byte unread; a
// closed peer will answer nothing more, so the last two no longer count.
bool ChatConnection::isSettled() const {
    if (state_ != ConnectState::Communicating) return refused_;
    if (receiving_ || authorizationDue_) return false;
    return peerClosed_ || (awaited_.empty() && isReady(socket_, POLLIN) <= 0);
}

void ChatConnection::run() {
    while (!stopping_) {
        const bool connected = connect();
        if (connected) serve();
        if (stopping_) return;
        if (connected) log("----------重新连接服务器-----------");
        // The socket is replaced under the lock, so send never meets a closed descriptor. This
        // also takes the inbox's lock inside the connection's; code that nests them the other way
        // round could deadlock.
        update([&] {
            state_ = ConnectState::Connecting;
            inbox_.connectionEnded();
            if (socket_ >= 0) ::close(socket_);
            socket_ = newSocket();
            refused_ = !connected;
            peerClosed_ = false;
            authorizationDue_ = true;
            awaited_.clear();
        });
        // Watches no socket, only the wake-up, so destruction or a waiting caller can cut the
        // retry pause short.
        waitFor(0, Clock::now() + timings_.connectRetry);
    }
}

bool ChatConnection::connect() {
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address_), sizeof address_) == 0) return true;
    if (errno != EINPROGRESS) return false;
    const auto deadline = Clock::now() + kLongestAttempt;
    // A wake-up also ends waitFor, so the loop resumes unless the object is stopping or time is
    // up.
    while (!waitFor(POLLOUT, deadline)) {
        if (stopping_ || Clock::now() >= deadline) return false;
    }
    int error = 0;
    socklen_t size = sizeof error;
    // A failed attempt makes the socket ready too; only SO_ERROR tells whether it is connected.
    return ::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

void ChatConnection::serve() {
    state_ = ConnectState::Connected;
    log("-------------Socket连接成功-------------");
    // Lives as long as this link, so half a message from a broken link can't mix with the next
    // one's bytes.
    ChatSplitter splitter;
    update([this] {
        state_ = ConnectState::Communicating;
        refused_ = false;
    });
    log("----------发送心跳包，数据接收准备完成--------------");
    log("-----------------准备从服务器接收数据----------------");

    // Both times start at the clock's epoch, so the keep-alive goes out in the first round, and so
    // does the authorization if still needed.
    Clock::time_point nextKeepAlive;
    Clock::time_point nextAuthorization;
    while (!stopping_) {
        const auto now = Clock::now();
        if (now >= nextKeepAlive) {
            if (sendKeepAlive() == Sent::Broken) return;
            nextKeepAlive = now + timings_.keepAlive;
        }
        bool due = false;
        update([&] { due = authorizationDue_; });
        if (!inbox_.authorized() && (due || now >= nextAuthorization)) {
            if (sendAuthorization() == Sent::Broken) return;
            nextAuthorization = now + timings_.authorizationRetry;
        }
        // Cleared only after the send has noted the awaited answer, so waitUntilSettled finds no
        // gap between the two.
        if (due) update([this] { authorizationDue_ = false; });

        // While unauthorized, the earlier time counts: a keep-alive due in 20 seconds and a retry
        // in 5 give a wait of 5.
        const auto deadline = inbox_.authorized() ? nextKeepAlive : std::min(nextKeepAlive, nextAuthorization);
        // A closed peer leaves the socket readable for good, so polling it further would make this
        // loop spin. The next packet of its own then reports Broken.
        if (waitFor(peerClosed_ ? 0 : POLLIN, deadline)) receive(splitter);
    }
}

ChatConnection::Sent ChatConnection::sendAuthorization() {
    log("----------请求登陆授权--------------");
    std::string packet;
    update([&] {
        packet = authorization_;
        // Drops the expectation of an earlier, unanswered try, so retries don't pile up. send
        // takes the lock itself and must be called outside update.
        awaited_.erase(ChatCommand::AuthorizationDone);
    });
    return send(packet, ChatCommand::AuthorizationDone);
}

ChatConnection::Sent ChatConnection::sendKeepAlive() {
    const Sent sent = send(packetText(chatPacket("keepalive", "")), std::nullopt);
    logLine(sent == Sent::Yes ? "------------------心跳包发送成功-----------------"
                              : "------------------心跳包发送失败-----------------");
    return sent;
}

void ChatConnection::receive(ChatSplitter& splitter) {
    // Set before recv empties the socket; otherwise isSettled could find nothing unread while the
    // messages are still being handled.
    update([this] { receiving_ = true; });
    char bytes[ChatSplitter::kLongestMessage];
    const ssize_t count = ::recv(socket_, bytes, sizeof bytes, 0);
    // Zero bytes mean that the peer has closed the link; a passing error leaves it open.
    const bool ended = count == 0 || (count < 0 && !isPassing(errno));

    for (const std::string& message : splitter.feed({bytes, static_cast<std::size_t>(std::max<ssize_t>(count, 0))})) {
        log("-----------------数据接收成功----------------");
        ChatCommand command = inbox_.receive(message);
        // A refusal answers the authorization too.
        if (command == ChatCommand::Authorization || command == ChatCommand::Quit) {
            command = ChatCommand::AuthorizationDone;
        }
        // extract removes a single expectation, where erase by key would remove all of that kind.
        // A kind nobody awaits changes nothing.
        update([&] { awaited_.extract(command); });
    }
    update([&] {
        receiving_ = false;
        peerClosed_ = ended;
    });
}

bool ChatConnection::waitFor(short events, Clock::time_point deadline) {
    // Rounds up: with 0.4 ms left, rounding down would give 0 and the callers would spin until the
    // deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // poll ignores a negative descriptor and reports no events for it.
    pollfd entries[] = {{events ? socket_ : -1, events, 0}, {wakeUp_, POLLIN, 0}};
    ::poll(entries, std::size(entries), static_cast<int>(std::max<std::int64_t>(left, 0)));
    eventfd_t wakeUps = 0;
    // Reading resets the counter; otherwise the next poll would return at once.
    if (entries[1].revents) ::eventfd_read(wakeUp_, &wakeUps);
    return entries[0].revents != 0;
}

void ChatConnection::wake() const { ::eventfd_write(wakeUp_, 1); }

}  // namespace game
