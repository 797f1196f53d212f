#pragma once

#include <functional>
#include <string>

namespace realm {

struct Connection;

struct HttpRequest {
    std::string method;
    std::string path;  ///< Decoded, without the query.
    std::string query;
    std::string body;
    std::string host;    ///< The Host header.
    std::string cookie;  ///< The Cookie header.
    std::string idempotencyKey;
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::string setCookie;
    /// Breaks the connection in the middle of the reply.
    bool broken = false;
};

/// Serves the requests of one connection until the peer leaves or the socket is shut down, and tells its pulse how the
/// requests come.
void serveHttp(const Connection& connection, const std::function<HttpResponse(const HttpRequest&)>& handler);

}  // namespace realm
