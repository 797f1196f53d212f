// The realm's HTTP requests, as any program on the network may send them: the input arrives on a socket whose peer
// then stops sending, and the realm serves whatever requests it finds.
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "realm/http/HttpConnection.h"
#include "realm/net/Listener.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int ends[2];
    fuzz::expect(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0, "a socket pair is made");
    // The replies are read away meanwhile, so that a long run of requests never fills the socket.
    std::thread client([peer = ends[1], input = fuzz::text(data, size)] {
        for (std::string_view left = input; !left.empty();) {
            const ssize_t sent = ::send(peer, left.data(), left.size(), MSG_NOSIGNAL);
            if (sent <= 0) break;
            left.remove_prefix(static_cast<std::size_t>(sent));
        }
        ::shutdown(peer, SHUT_WR);
        char reply[4096];
        while (::recv(peer, reply, sizeof reply, 0) > 0) {
        }
    });
    realm::Pulse pulse;
    realm::serveHttp({.socket = ends[0], .pulse = &pulse}, [](const realm::HttpRequest& request) {
        fuzz::expect(request.method == "GET" || request.method == "POST", "only GET and POST are answered");
        return realm::HttpResponse{.body = request.path + request.body};
    });
    ::shutdown(ends[0], SHUT_RDWR);
    client.join();
    ::close(ends[0]);
    ::close(ends[1]);
    return 0;
}
