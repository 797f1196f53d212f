// The HTTP library parses and writes; the sockets and threads are ours, because its own server cannot stop before
// every kept connection has timed out.
#include "realm/http/HttpConnection.h"

#include <httplib.h>
#include <sys/socket.h>

#include <array>

#include "realm/net/Listener.h"

namespace realm {
namespace {

// Head and body together, counted from beginRequest. The check comes before a read, so the total
// can pass the limit by at most one buffer, 4096 bytes.
constexpr std::size_t kMaxRequestBytes = 256 * 1024;
/// The library matches paths and ranges by recursive regular expressions, which a long line would overflow.
constexpr std::size_t kMaxPathBytes = 255;
// Holds for the request line and for each header line alike; the count starts again after every
// line feed.
constexpr std::size_t kMaxLineBytes = 2048;

// Lets the library read and write a socket that it does not own. It counts what each request has
// taken and tells the pulse when bytes come. The socket and the pulse are borrowed and must
// outlive the stream.
class SocketStream : public httplib::Stream {
public:
    SocketStream(int socket, Pulse& pulse) : socket_(socket), pulse_(pulse) {}

    // Must run before each request, or the limits would add up over a kept connection. Bytes in
    // unread_ stay, since they may already belong to the next request.
    void beginRequest() {
        requestBytes_ = lineBytes_ = 0;
        pulse_.waiting();
    }

    // Hands out buffered bytes and receives more only when none are left, so the byte-by-byte
    // reading of the head does not cost a system call per byte. A limit passed, the peer's end of
    // stream and an error all end in close() and -1.
    ssize_t read(char* destination, std::size_t size) override {
        if (requestBytes_ > kMaxRequestBytes || lineBytes_ > kMaxLineBytes) return close();
        if (unread_.empty()) {
            ssize_t received = 0;
            do {
                received = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
            } while (received < 0 && errno == EINTR);
            if (received <= 0) return close();
            unread_ = {buffer_.data(), static_cast<std::size_t>(received)};
        }
        // Comes after the blocking receive, so that an idle kept connection still counts as
        // waiting.
        pulse_.arriving();
        // Copies no more than is buffered: asked for 1000 bytes with 300 left, it returns 300.
        const std::size_t count = unread_.copy(destination, size);
        unread_.remove_prefix(count);
        requestBytes_ += count;
        // Lines of the head are read byte by byte, bodies in blocks.
        if (size == 1) lineBytes_ = *destination == '\n' ? 0 : lineBytes_ + 1;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* source, std::size_t size) override {
        // The kernel may take only part of the data, so the loop goes on with the rest, and an
        // interrupted call is tried again. MSG_NOSIGNAL turns a vanished peer into an error
        // instead of a SIGPIPE, which would end the process.
        for (std::string_view left(source, size); !left.empty();) {
            const ssize_t sent = ::send(socket_, left.data(), left.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno != EINTR) return close();
            if (sent > 0) left.remove_prefix(sent);
        }
        return static_cast<ssize_t>(size);
    }

    // Shuts the connection down but leaves the descriptor open, for that belongs to the caller.
    // The -1 lets read and write fail in one statement.
    ssize_t close() {
        ::shutdown(socket_, SHUT_RDWR);
        open_ = false;
        return -1;
    }

    // Tells only whether close() has run; it does not ask the socket, so a peer that has left
    // shows at the next read.
    bool is_readable() const override { return open_; }
    bool is_writable() const override { return open_; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return socket_; }

private:
    int socket_;
    Pulse& pulse_;
    bool open_ = true;
    std::array<char, 4096> buffer_{};
    // Points into buffer_, so a copied or moved stream would still look into the old one.
    std::string_view unread_;
    std::size_t requestBytes_ = 0;
    std::size_t lineBytes_ = 0;
};

// Derives from the library's server to use its parsing and routing, and runs process_request over
// its own stream instead of listening.
class HttpConnection : private httplib::Server {
public:
    using Answerer = std::function<HttpResponse(const HttpRequest&)>;

    // Keeps the handler by reference and captures `this` in the callbacks, so the handler must
    // outlive the object and the object must stay where it is.
    HttpConnection(const Connection& connection, const Answerer& handler)
        : stream_(connection.socket, *connection.pulse), pulse_(*connection.pulse), handler_(handler) {
        // Runs before the library matches routes or reads a body. GET is answered here outright;
        // only a POST that passes the checks goes on to the route below.
        set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            if (request.path.size() > kMaxPathBytes || request.is_multipart_form_data() ||
                request.has_header("Content-Encoding") || (request.method != "GET" && request.method != "POST")) {
                response.status = 400;
                lastRequest_ = true;  // Its body is still unread.
            } else if (request.method == "GET") {
                respond(request, "", response);
            } else {
                return HandlerResponse::Unhandled;
            }
            return HandlerResponse::Handled;
        });
        // Taking a content reader keeps the library from collecting or interpreting the body
        // itself. If the body breaks off or passes the limit, the handler is not called, so it
        // never acts on half a request.
        Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                          const httplib::ContentReader& reader) {
            std::string body;
            const bool whole = reader([&body](const char* data, std::size_t size) {
                body.append(data, size);
                return true;
            });
            if (whole) respond(request, std::move(body), response);
        });
    }

    void serve() {
        // The library calls this once the head is parsed and before routing. Without ranges and
        // Accept-Encoding it has no reason to cut or compress the reply.
        const auto wholeAndUncompressed = [](httplib::Request& request) {
            request.ranges.clear();
            request.headers.erase("Accept-Encoding");
        };
        bool peerCloses = false;
        do {
            stream_.beginRequest();
        } while (process_request(stream_, false, peerCloses, wholeAndUncompressed) && !peerCloses && !lastRequest_ &&
                 stream_.is_readable());
    }

private:
    // Turns the library's request into ours and calls the handler, with the pulse set to answering
    // first, so that the handler's time is not taken for a slow peer's.
    void respond(const httplib::Request& request, std::string body, httplib::Response& response) {
        pulse_.answering();
        // The query is cut from the raw target and stays encoded: "/a.php?x=%20" gives "x=%20".
        const std::size_t question = request.target.find('?');
        HttpResponse answer =
            handler_({.method = request.method,
                      .path = request.path,
                      .query = question == std::string::npos ? "" : request.target.substr(question + 1),
                      .body = std::move(body),
                      .host = request.get_header_value("Host"),
                      .cookie = request.get_header_value("Cookie"),
                      .idempotencyKey = request.get_header_value("Idempotency-Key")});
        if (answer.broken) {
            // Had nothing at all arrived on a kept connection, the client would quietly send the request again.
            constexpr std::string_view kTorso = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{";
            // Announces two bytes and sends one, so the client sees a reply cut short. It bypasses
            // the library, and closing afterwards makes the library's own reply fail and ends the
            // loop in serve().
            stream_.write(kTorso.data(), kTorso.size());
            stream_.close();
            return;
        }
        response.status = answer.status;
        response.body = std::move(answer.body);
        response.set_header("Content-Type", answer.contentType);
        if (!answer.setCookie.empty()) response.set_header("Set-Cookie", answer.setCookie);
    }

    SocketStream stream_;
    Pulse& pulse_;
    const Answerer& handler_;
    bool lastRequest_ = false;
};

}  // namespace

// Blocks the calling thread until the connection ends; the temporary object lives just as long.
void serveHttp(const Connection& connection, const std::function<HttpResponse(const HttpRequest&)>& handler) {
    HttpConnection(connection, handler).serve();
}

}  // namespace realm
