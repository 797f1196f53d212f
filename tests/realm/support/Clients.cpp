/*
 * Gives the tests real TCP clients for a running realm. Socket owns one connection and gathers
 * received bytes in a buffer, from which callers take a part up to a mark or of a given length;
 * the rest waits for the next read. HttpClient builds requests on such a connection, keeps it open
 * between them and carries the session cookie along. ChatClient exchanges JSON objects, one to a
 * line, with their data in Base64. Logging in over HTTP yields the key that the chat asks for.
 */
#include "tests/realm/support/Clients.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "engine/core/Text.h"
#include "realm/core/Secrets.h"

namespace realm::testing {
namespace {

using engine::Json;

// How long a read may wait before the test fails instead of hanging.
constexpr timeval kPatience{.tv_sec = 30};

// The address must be numeric, as inet_addr looks up no names. Port 0 lets the system choose a
// free one.
sockaddr_in loopback(const std::string& address, int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {::inet_addr(address.c_str())}};
}

/// What stands between `start` and the next ";" or line end.
std::string headerValue(const std::string& head, std::string_view start) {
    const std::size_t found = head.find(start);
    if (found == std::string::npos) return "";
    const std::size_t from = found + start.size();
    // Without a terminator find_first_of gives npos, and the huge count that results makes substr
    // run to the end.
    return head.substr(from, head.find_first_of(";\r", from) - from);
}

}  // namespace

Socket::Socket(int port, const std::string& from) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in own = loopback(from, 0);
    sockaddr_in server = loopback("127.0.0.1", port);
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    // Binding comes before connecting, so that the realm sees the chosen address as the caller's.
    // On failure the descriptor is closed by hand, because no destructor runs for an object whose
    // constructor throws.
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
        ::connect(socket_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        ::close(socket_);
        throw std::runtime_error("cannot connect");
    }
}

Socket::~Socket() { ::close(socket_); }

// Without MSG_NOSIGNAL, writing to a connection that the realm has closed would end the test
// process with SIGPIPE.
void Socket::send(std::string_view bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

// False means that the connection has ended or broken. A timeout shows up as EAGAIN and throws, so
// a silent realm is not mistaken for a closed one.
bool Socket::receive() {
    std::array<char, 16384> block{};
    const ssize_t received = ::recv(socket_, block.data(), block.size(), 0);
    if (received < 0 && errno == EAGAIN) throw std::runtime_error("the realm does not answer");
    if (received > 0) pending_.append(block.data(), received);
    return received > 0;
}

// The result includes the mark. If the connection ends first it is empty, and what did arrive
// stays in the buffer.
std::string Socket::readThrough(std::string_view end) {
    while (pending_.find(end) == std::string::npos) {
        if (!receive()) return "";
    }
    return read(pending_.find(end) + end.size());
}

// Gives fewer bytes than asked for when the connection ends early; the caller has to compare the
// size.
std::string Socket::read(std::size_t count) {
    while (pending_.size() < count && receive()) {
    }
    std::string bytes = pending_.substr(0, count);
    pending_.erase(0, count);
    return bytes;
}

// Data that arrives while waiting is thrown away, not added to the buffer. Even with no patience
// the socket is polled once.
bool Socket::closesWithin(std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + patience;
    pollfd watched{.fd = socket_, .events = POLLIN};
    do {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // A negative timeout would make poll wait forever, so it is held at zero. The continue
        // goes on to the deadline check, not straight to another poll.
        if (::poll(&watched, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) continue;
        std::array<char, 512> block{};
        const ssize_t received = ::recv(socket_, block.data(), block.size(), MSG_DONTWAIT);
        // Zero bytes are an orderly close, and an error such as a reset counts as closed too.
        // EAGAIN and EINTR only mean to try again.
        if (received == 0 || (received < 0 && errno != EAGAIN && errno != EINTR)) return true;
    } while (Clock::now() < deadline);
    return false;
}

HttpClient::HttpClient(const Realm& realm, std::string from)
    : host(engine::format("127.0.0.1:{}", realm.port())), port_(realm.port()), from_(std::move(from)) {}

HttpClient::Response HttpClient::exchange(std::string_view method, std::string_view path, std::string_view body) {
    // Connects on first use and again after disconnect(), always to the port noted at
    // construction; changing host affects only the header.
    if (!socket_) socket_ = std::make_unique<Socket>(port_, from_);
    const std::string keyHeader = requestKey.empty() ? "" : engine::format("Idempotency-Key: {}\r\n", requestKey);
    socket_->send(
        engine::format("{} {} HTTP/1.1\r\nHost: {}\r\nCookie: {}\r\n{}Content-Length: {}\r\n"
                       "Content-Type: application/x-www-form-urlencoded\r\n\r\n{}",
                       method, path, host, cookie, keyHeader, body.size(), body));
    const std::string head = socket_->readThrough("\r\n\r\n");
    const std::size_t length = engine::toInt(headerValue(head, "Content-Length: "));
    Response response{engine::toInt(headerValue(head, "HTTP/1.1 ")), socket_->read(length)};
    // An incomplete reply gives up the connection, as its remains could be taken for the next
    // answer. The empty Response has status 0.
    if (head.empty() || response.body.size() < length) {
        disconnect();
        return {};
    }
    // headerValue stops at the semicolon, so the name and value are kept without the attributes
    // and can be sent back as they are.
    if (const std::string given = headerValue(head, "Set-Cookie: "); !given.empty()) cookie = given;
    return response;
}

HttpClient::Response HttpClient::get(std::string_view path) { return exchange("GET", path, ""); }

HttpClient::Response HttpClient::post(std::string_view path, std::string_view body) {
    return exchange("POST", path, body);
}

Json HttpClient::call(std::string_view endpoint, std::string_view body) {
    // A body that is not JSON becomes an empty Json, so a failed request shows in the values read
    // from it and not as an exception.
    return Json::parse(post(engine::format("/orvandel/RevoRovu/{}", endpoint), body).body).value_or(Json());
}

int HttpClient::resultOf(std::string_view endpoint, std::string_view body) {
    return call(endpoint, body)["result"].toInt();
}

Json HttpClient::logIn(const Credentials& credentials) {
    // Two steps in a fixed order: the account's name and password yield an id and a key, and only
    // these open the player's data. The key is kept for ChatClient::authorize.
    const Json account =
        call("LoginAccount.php", engine::format("username={}&password={}", credentials.account, credentials.password));
    key = account["key"].asString();
    return call("LoginHeroInfo_.php", engine::format("id={}&key={}", account["heroid"].asString(), key));
}

bool ChatClient::authorize(std::int64_t playerId, std::string_view key) {
    // This newline is part of the encoded data. The one that ends the message is added by send().
    send("authorization", Json::object({{"heroid", std::to_string(playerId)}, {"key", key}}).dump() + '\n');
    const Message answer = next();
    return answer.command == "authorization_done" && answer.inner.isObject();
}

void ChatClient::send(std::string_view command, std::string_view data, Json members) const {
    socket.send(members.set("cmd", command).set("data", toBase64(data)).dump() + '\n');
}

// The command arrives as "cmd=>name" and loses its prefix. After a close everything is empty,
// command included, and data that cannot be decoded leaves only the inner part empty.
ChatClient::Message ChatClient::next() {
    const Json outer = Json::parse(socket.readThrough("\n")).value_or(Json());
    return {engine::replaceAll(outer["0"].asString(), "cmd=>", ""),
            Json::parse(fromBase64(outer["data"].asString()).value_or("")).value_or(Json())};
}

}  // namespace realm::testing
