/*
 * Answers the HTTP requests of a connection. serve records a request and applies a wiretap script
 * if there is one; otherwise route picks a page, the configuration, a file or an endpoint by path
 * and method. Pages and endpoint handlers run inside world_.transact. A Refusal becomes an
 * ordinary reply in call, while other exceptions reach serve, which logs them and answers with a
 * 500.
 */
#include "realm/net/WebServer.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "realm/Api.h"
#include "realm/core/Repeats.h"
#include "realm/core/Sessions.h"
#include "realm/net/Listener.h"
#include "realm/net/Wiretap.h"

namespace realm {
namespace {

using engine::Json;

/// The client spells the folder both ways.
constexpr std::string_view kEndpointFolders[] = {"RevoRovu/", "revoRovu/"};
constexpr std::string_view kConfigPath = "configdata/GameConfig.txt";

HttpResponse notFound() { return {.status = 404, .body = "Not found\n", .contentType = "text/plain"}; }
/// The client takes a bare 0 for a failed request and offers to send it again.
HttpResponse failure() { return {.status = 500, .body = "0"}; }

/// The name by which the client called us, so that addresses that we hand out work through a forwarded port too.
std::string siteOf(const HttpRequest& request, const Connection& connection, int port) {
    // The host ends up in addresses inside replies, so one with other characters gives way to our
    // own address: "realm.example:8080" passes, "a/b" does not. The parameter is unsigned because
    // isalnum is undefined for negative values.
    const auto fits = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '.' || letter == '-' || letter == ':';
    };
    if (!request.host.empty() && std::ranges::all_of(request.host, fits)) return "http://" + request.host;
    return engine::format("http://{}:{}", connection.localAddress, port);
}

std::string sessionCookie(std::string_view header) {
    // The equals sign is part of the match, so that a cookie whose name merely begins the same is
    // not taken.
    const std::string start = engine::format("{}=", sessions::kCookieName);
    for (std::string& cookie : engine::split(header, ';')) {
        // Browsers write "; " between cookies, which leaves a space in front. A part of nothing
        // but spaces is erased whole, since npos is then the count.
        cookie.erase(0, cookie.find_first_not_of(' '));
        if (cookie.starts_with(start)) return cookie.substr(start.size());
    }
    return "";
}

// Call it inside a transaction. A missing session and one that is no longer live are refused with
// different codes, both chosen by the endpoint, and the player is touched after both checks.
void identify(Request& request, const Endpoint& endpoint, std::string_view cookie) {
    const std::optional<sessions::Session> session = sessions::find(request.world, cookie);
    require(session.has_value(), endpoint.noSession);
    require(session->live, endpoint.superseded);
    request.playerId = session->player;
    request.player().lastSeen = request.world.now();
    if (request.has("lan")) request.player().language = engine::toInt(request.text("lan"));
}

}  // namespace

void WebServer::serve(const Connection& connection, int port) const {
    serveHttp(connection, [&](const HttpRequest& request) -> HttpResponse {
        using Kind = Wiretap::Script::Kind;
        // Recorded before a script is taken, so that requests answered by a script are seen as
        // well.
        wiretap_.record(request.path, request.body);
        const std::optional<Wiretap::Script> script = wiretap_.takeScript(request.path);
        // Answer and Drop return before route, so the realm does not change. LoseReply further
        // down does the work first and then breaks the reply.
        if (script && (script->kind == Kind::Answer || script->kind == Kind::Drop)) {
            return {.body = script->body, .broken = script->kind == Kind::Drop};
        }
        try {
            HttpResponse response =
                route(request, {connection.peerAddress, siteOf(request, connection, port)}, connection);
            response.broken = script && script->kind == Kind::LoseReply;
            if (script && script->kind == Kind::AlterReply) script->alter(response.body);
            return response;
        } catch (const std::exception& error) {
            engine::log("realm: {} failed: {}", request.path, error.what());
            return failure();
        }
    });
}

HttpResponse WebServer::route(const HttpRequest& request, const Origin& origin, const Connection& connection) const {
    const Rules& rules = world_.rules;
    // Pages go by the whole path, with any method, and come before the application folder is
    // looked at.
    if (const auto page = rules.pages.find(request.path); page != rules.pages.end()) {
        HttpResponse response{.contentType = "text/html; charset=utf-8"};
        Request visit(world_, request.query, origin);
        world_.transact([&] { response.body = page->second(visit); });
        return response;
    }
    if (!request.path.starts_with(kAppFolder)) return notFound();
    const std::string_view path = std::string_view(request.path).substr(kAppFolder.size());
    // A GET inside the folder asks for the configuration or a file; endpoints are reached by other
    // methods.
    if (request.method == "GET") return path == kConfigPath ? configuration(origin, connection) : download(path);
    for (const std::string_view folder : kEndpointFolders) {
        if (!path.starts_with(folder)) continue;
        const auto endpoint = rules.endpoints.find(path.substr(folder.size()));
        if (endpoint != rules.endpoints.end()) return call(endpoint->second, request, origin, connection);
    }
    return notFound();
}

HttpResponse WebServer::call(const Endpoint& endpoint, const HttpRequest& http, const Origin& origin,
                             const Connection& connection) const {
    HttpResponse response;
    Reply reply;
    try {
        Request request(world_, http.body, origin);
        if (endpoint.prepare) {
            // Slow work only for a caller that may use the endpoint: a stranger must not make the realm hash for free.
            if (!endpoint.open) world_.transact([&] { identify(request, endpoint, sessionCookie(http.cookie)); });
            endpoint.prepare(request);
        }
        world_.transact([&] {
            // Done again even if it was done before prepare: that ran outside the transaction, and
            // the session may have ended or been superseded meanwhile. Here the check and the
            // handler share one transaction.
            if (!endpoint.open) identify(request, endpoint, sessionCookie(http.cookie));
            reply =
                repeats::answerOnce(request, engine::files::baseName(http.path), http.idempotencyKey, endpoint.handler);
        });
        // A player's own connection gives way to a newcomer only after those of strangers.
        if (request.playerId != 0 || !request.newCookie.empty()) connection.pulse->trust();
        if (!request.newCookie.empty()) {
            response.setCookie = engine::format("{}={}; Path=/; HttpOnly", sessions::kCookieName, request.newCookie);
        }
    } catch (const Refusal& refusal) {
        // The general refusal code is replaced by the endpoint's own, while a more specific one
        // passes through. The HTTP status stays that of a normal response.
        reply = answer(refusal.code == result::kRefused ? endpoint.refused : refusal.code, refusal.members);
    }
    // Comes after the catch, so that the result of a refusal is turned into an integer too.
    if (endpoint.integerResult) reply.set("result", Reply::integer(reply.json()["result"].toInt()));
    response.body = reply.json().dump();
    return response;
}

HttpResponse WebServer::configuration(const Origin& origin, const Connection& connection) const {
    const std::string base = origin.site + std::string(kAppFolder);
    const Json& built = world_.catalogue.config();
    Reply server{{"name", "Brakenhold"}, {"num", 1}, {"status", 1}, {"lan", language::kEnglish}};
    // The order gives precedence: the catalogue's first server goes over the defaults above, and
    // the values that depend on this realm and connection go over both.
    server.merge(built["server"][0]);
    server.merge({{"id", kServerId}, {"ip", base}, {"socketip", connection.localAddress}, {"port", chatPort_}});
    return {.body = Reply(built).set("publicip", base).set("server", Reply::list().push(server)).json().dump()};
}

HttpResponse WebServer::download(std::string_view path) const {
    // Refuses empty parts and those that begin with a dot, so "a//b" and "a/../b" are not found. A
    // zero byte is refused because system calls would end the name there while the string goes on.
    const auto plain = [](const std::string& name) {
        return !name.empty() && name.front() != '.' && name.find('\0') == std::string::npos;
    };
    const std::string file = engine::format("{}/download/{}", world_.options.contentDir, path);
    std::error_code error;
    // The parts are checked before the disk is touched. With the error code a missing file gives
    // false instead of an exception, and a folder gives false too.
    if (!std::ranges::all_of(engine::split(path, '/'), plain) || !std::filesystem::is_regular_file(file, error)) {
        return notFound();
    }
    std::optional<std::string> bytes = engine::files::read(file);
    // The file can vanish or be unreadable although the check above has found it.
    if (!bytes) return notFound();
    return {.body = std::move(*bytes), .contentType = "application/octet-stream"};
}

}  // namespace realm
