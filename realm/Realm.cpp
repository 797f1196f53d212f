/*
 * Assembles the rules, the world and two listeners, one for HTTP and one for chat, and runs them
 * as one server. The constructor fills the world in a transaction before start() opens the ports,
 * so no request meets a half-prepared state. Methods that arrange state go through transact(),
 * while those that watch or disturb traffic go through the wiretap that both kinds of connection
 * share. stop() destroys just the listeners, so start() can resume with the same world.
 */
#include "realm/Realm.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "realm/Api.h"
#include "realm/Subsystems.h"
#include "realm/account/Accounts.h"
#include "realm/model/Newcomers.h"
#include "realm/model/Player.h"
#include "realm/net/ChatConnection.h"
#include "realm/net/Listener.h"
#include "realm/net/WebServer.h"
#include "realm/net/Wiretap.h"

namespace realm {
namespace {

using Script = Wiretap::Script;

// Settles the defaults that depend on other options. Paths become absolute, so a later change of
// working directory does not move them. An empty `dataDir` must stay empty, because that means a
// database in memory. A fixed port 4469 with no chat port gives chat port 4470; with both 0, both
// stay 0 and are chosen freely.
Options completed(Options options) {
    if (options.contentDir.empty()) options.contentDir = engine::files::contentFolder();
    options.contentDir = std::filesystem::absolute(options.contentDir);
    if (!options.dataDir.empty()) options.dataDir = std::filesystem::absolute(options.dataDir);
    if (options.chatPort == 0 && options.port != 0) options.chatPort = options.port + 1;
    return options;
}

Rules allRules() {
    Rules rules;
    for (const auto install : {installFoundation, installAccount, installHub, installCards, installAdventure,
                               installArena, installSocial, installShop}) {
        install(rules);
    }
    return rules;
}

}  // namespace

// Members are built in the order of declaration and destroyed in reverse. The world is built from
// the options and rules, so these come first.
struct Realm::Parts {
    explicit Parts(Options given)
        : options(completed(std::move(given))), port(options.port), chatPort(options.chatPort) {}

    const Options options;
    const Rules rules = allRules();
    World world{options, rules};
    Wiretap wiretap{options.recordRequests};
    // The port asked for at first; start() replaces it with the one really opened, and likewise
    // for chat.
    int port;
    int chatPort;
    // Last, so that their threads end before what they use.
    std::unique_ptr<Listener> web;
    std::unique_ptr<Listener> chat;
};

Realm::Realm(Options options) : parts_(std::make_unique<Parts>(std::move(options))) {
    // One transaction for all of the preparation: if a task throws, its changes are rolled back
    // and the constructor fails before any port is open.
    transact([](World& world) {
        if (world.options.computerPlayers) createComputerPlayers(world);
        for (const auto& task : world.rules.openingTasks) task(world);
    });
    start();
}

Realm::~Realm() = default;

void Realm::start() {
    Parts& parts = *parts_;
    // `web` doubles as the mark that the realm is listening, so a second start() does nothing.
    if (parts.web) return;
    const ConnectionLimits& limits = parts.options.connections;
    const Listener::Limits shared{
        .connections = limits.connections, .perAddress = limits.perAddress, .arrival = limits.arrival};
    Listener::Limits web = shared, chat = shared;
    web.quiet = limits.httpQuiet;
    chat.quiet = limits.chatQuiet;
    chat.untrusted = limits.authorization;
    // Held in a local until the chat listener exists too. If building that one throws, `parts.web`
    // is still null, and a later start() tries again instead of returning early.
    auto webListener = std::make_unique<Listener>(parts.options.address, parts.port, web);
    parts.chat = std::make_unique<Listener>(parts.options.address, parts.chatPort, chat);
    parts.web = std::move(webListener);
    // Written back before serving begins, for two reasons: the web server is handed the actual
    // chat port, and a restart after stop() asks for the same numbers even if they were first
    // picked freely.
    parts.port = parts.web->port();
    parts.chatPort = parts.chat->port();
    parts.web->start([server = WebServer(parts.world, parts.wiretap, parts.chatPort),
                      port = parts.port](const Connection& connection) { server.serve(connection, port); });
    parts.chat->start(
        [&parts](const Connection& connection) { ChatConnection(parts.world, parts.wiretap, connection).serve(); });
}

void Realm::stop() {
    parts_->web.reset();
    parts_->chat.reset();
}

std::string Realm::url() const {
    const std::string& address = parts_->options.address;
    return engine::format("http://{}:{}{}", address == "0.0.0.0" ? "127.0.0.1" : address, port(), kAppFolder);
}

int Realm::port() const { return parts_->port; }
int Realm::chatPort() const { return parts_->chatPort; }

void Realm::transact(const std::function<void(World&)>& work) {
    parts_->world.transact([&] { work(parts_->world); });
}

void Realm::withPlayer(std::int64_t playerId, const std::function<void(Player&)>& work) {
    transact([&](World& world) { work(world.player(playerId)); });
}

Credentials Realm::createPlayer(std::string_view nickname) {
    Credentials credentials{.password = accounts::randomPassword()};
    transact([&](World& world) {
        require(!world.findPlayerNamed(nickname));
        credentials.account = engine::format("player{}", world.nextNumber("arranged accounts"));
        credentials.playerId = accounts::create(world, credentials.account, accounts::hash(world, credentials.password),
                                                credentials.account + "@example.org")
                                   .id;
        Player& player = createPerson(world, credentials.playerId, nickname);
        // People choose their own heads, so a crowd of them does not look alike. The name picks one, so that a
        // player arranged in any order always looks the same.
        std::uint32_t hash = 0;
        // Unsigned arithmetic wraps on long names instead of overflowing, and the cast gives bytes
        // beyond ASCII the same value whether or not char is signed. "Ab" gives 31 * 65 + 98 =
        // 2113. The remainder plus 1 lies between 1 and kHeadPictures.
        for (const char letter : nickname) hash = 31 * hash + static_cast<unsigned char>(letter);
        player.headPicture = engine::format("headpic{:02}.png", 1 + hash % kHeadPictures);
    });
    return credentials;
}

std::int64_t Realm::newestPlayer() {
    Id id = 0;
    // Taking the highest id as the newest person relies on ids being handed out in rising order.
    transact([&](World& world) { id = world.db.number("SELECT MAX(id) FROM players WHERE NOT computer"); });
    return id;
}

void Realm::advanceClock(std::int64_t seconds) { parts_->world.advanceClock(seconds); }

std::string Realm::lastBody(std::string_view name) const { return parts_->wiretap.lastBody(name); }
int Realm::requestCount(std::string_view name) const { return parts_->wiretap.count(name); }

void Realm::answerNext(std::string_view name, std::string body) {
    parts_->wiretap.addScript(name, {Script::Kind::Answer, std::move(body)});
}

void Realm::dropNext(std::string_view name) { parts_->wiretap.addScript(name, {Script::Kind::Drop}); }
void Realm::loseNextReply(std::string_view name) { parts_->wiretap.addScript(name, {Script::Kind::LoseReply}); }

void Realm::alterNextReply(std::string_view name, std::function<void(std::string&)> alter) {
    parts_->wiretap.addScript(name, {.kind = Script::Kind::AlterReply, .alter = std::move(alter)});
}

}  // namespace realm
