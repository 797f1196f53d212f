#pragma once

#include <string_view>

#include "realm/http/HttpConnection.h"

namespace realm {

class Wiretap;
class World;
struct Connection;
struct Endpoint;
struct Origin;

/// The application's folder on every server.
constexpr std::string_view kAppFolder = "/orvandel/";
/// The id of the only game server in the list.
constexpr std::string_view kServerId = "1";

/// Answers HTTP: endpoints, each in its transaction, pages and downloads.
class WebServer {
public:
    WebServer(World& world, Wiretap& wiretap, int chatPort) : world_(world), wiretap_(wiretap), chatPort_(chatPort) {}

    void serve(const Connection& connection, int port) const;

private:
    HttpResponse route(const HttpRequest& request, const Origin& origin, const Connection& connection) const;
    HttpResponse call(const Endpoint& endpoint, const HttpRequest& request, const Origin& origin,
                      const Connection& connection) const;
    HttpResponse configuration(const Origin& origin, const Connection& connection) const;
    HttpResponse download(std::string_view path) const;

    World& world_;
    Wiretap& wiretap_;
    int chatPort_;
};

}  // namespace realm
