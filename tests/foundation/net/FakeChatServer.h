// The far end of the chat connection, worked step by step from the test's own thread.
#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/net/CBase64.h"

namespace game {

inline std::string chatMessage(std::string_view command, std::string_view inner) {
    return Json::object({{"0", format("cmd=>{}", command)}, {"data", CBase64::Encode(inner)}}).dump();
}

class FakeChatServer {
public:
    /// Holds a port, but refuses connections until `listen`.
    FakeChatServer() { bind(); }
    ~FakeChatServer() {
        ::close(client_);
        ::close(listener_);
    }

    int port() const { return ntohs(address_.sin_port); }
    void listen() const { ::listen(listener_, 4); }

    bool accept() {
        hangUp();
        if (isReadable(listener_)) client_ = ::accept(listener_, nullptr, nullptr);
        return client_ >= 0;
    }

    void hangUp() { ::close(std::exchange(client_, -1)); }

    /// Drops the client and refuses connections again.
    void stop() {
        ::close(listener_);
        hangUp();
        bind();
    }

    /// The next packet with its line feed; empty once the client has closed.
    std::string readLine() const {
        std::string line;
        char byte = 0;
        while (byte != '\n' && isReadable(client_) && ::read(client_, &byte, 1) == 1) line += byte;
        return line;
    }

    /// The next packet that is no keepalive.
    std::string readPacket() const {
        std::string line = readLine();
        while (line.starts_with(R"({"cmd":"keepalive")")) line = readLine();
        return line;
    }

    void write(std::string_view bytes) const { ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

private:
    static bool isReadable(int socket) {
        pollfd entry{socket, POLLIN, 0};
        return ::poll(&entry, 1, 20'000) == 1;
    }

    void bind() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        socklen_t size = sizeof address_;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address_), size) != 0) {
            throw std::runtime_error("the fake chat server gets no port");
        }
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address_), &size);
    }

    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    int listener_ = -1;
    int client_ = -1;
};

}  // namespace game
