// Peers that hold connections without using them, against a realm whose limits are small enough to reach at once.
#include <thread>

#include "realm/core/Secrets.h"
#include "tests/realm/frame/FrameTest.h"

namespace realm::testing {
namespace {

using namespace std::chrono_literals;

// SmallContent comes before RealmTest among the bases, so the content folder exists before the
// realm starts and is removed only after the realm has stopped.
class ConnectionsTest : protected SmallContent, public RealmTest {
protected:
    explicit ConnectionsTest(ConnectionLimits limits) : RealmTest(limited(smallOptions(), limits)) {}

    static Options limited(Options options, ConnectionLimits limits) {
        options.connections = limits;
        return options;
    }

    /// Authorized on the chat port; Bea logs in first from the address.
    std::unique_ptr<ChatClient> chatOf(const Credentials& credentials, const std::string& from = "127.0.0.1") {
        // Ada's key is taken from client, because a new login would end the session that client
        // still needs. For Bea each call logs in anew and so ends her earlier session.
        std::string key = client.key;
        if (credentials.playerId != ada.playerId) {
            HttpClient device(realm, from);
            device.logIn(credentials);
            key = device.key;
        }
        auto chat = std::make_unique<ChatClient>(realm, from);
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(chat->authorize(credentials.playerId, key));
        return chat;
    }

    Credentials bea = realm.createPlayer("Bea");
};

class QuietConnections : public ConnectionsTest {
protected:
    // Live clients send every 100 ms, ten times as often as the patience of a second demands,
    // which leaves room for a slow machine. The 25 ticks of the test last about 2.5 seconds, well
    // past every limit.
    static constexpr auto kPatience = 1000ms, kTick = 100ms;

    QuietConnections()
        : ConnectionsTest(
              {.httpQuiet = kPatience, .chatQuiet = kPatience, .arrival = kPatience, .authorization = kPatience}) {}
};

TEST_F(QuietConnections, CloseWhenTheySendTooLittleWhileLiveOnesStay) {
    struct Stranger {
        const char* what;
        Socket socket;
        /// Sent at the start, and then one byte of it every tick.
        std::string trickle;
    };
    // The trickled texts are 50 and 28 bytes long, so neither is complete after 25 ticks. The HTTP
    // one is never quiet for a second; it must be closed because the whole request takes too long
    // to arrive.
    Stranger strangers[] = {
        {"silent on HTTP", Socket(realm.port()), ""},
        {"a request at a byte a tick", Socket(realm.port()), "GET /orvandel/configdata/GameConfig.txt HTTP/1.1\r\n"},
        {"silent on chat", Socket(realm.chatPort()), ""},
        {"a packet at a byte a tick", Socket(realm.chatPort()), R"({"cmd":"keepalive","data":"")"},
    };
    // Sends complete packets all the time, so neither silence nor slowness can be held against it,
    // only the missing authorization.
    Socket unauthorized(realm.chatPort());
    const auto adaChat = chatOf(ada);
    const auto beaChat = chatOf(bea);

    // Live clients send well within the patience, as the game's keep-alive does.
    int answered = 0, asked = 0;
    for (int tick = 0; tick < 25; ++tick) {
        for (Stranger& stranger : strangers) {
            // Sends the byte at index tick, so an empty trickle stays silent throughout. ssize is
            // signed like tick, which keeps the comparison free of conversions.
            if (tick < std::ssize(stranger.trickle)) stranger.socket.send(stranger.trickle.substr(tick, 1));
        }
        const std::string keepalive = "{\"cmd\":\"keepalive\",\"data\":\"\"}\n";
        unauthorized.send(keepalive);
        adaChat->socket.send(keepalive);
        beaChat->socket.send(keepalive);
        ++asked;
        answered += client.resultOf("day_award_num.php") == 2;
        std::this_thread::sleep_for(kTick);
    }

    // With no time to wait, the connections must already have been closed during the loop.
    for (Stranger& stranger : strangers) EXPECT_TRUE(stranger.socket.closesWithin(0ms)) << stranger.what;
    EXPECT_TRUE(unauthorized.closesWithin(0ms)) << "a stranger that never authorizes";
    EXPECT_EQ(answered, asked);
    adaChat->send("public_chat", "still here");
    EXPECT_EQ(fromBase64(beaChat->next().inner["data"].asString()), "still here");
}

class FullPorts : public ConnectionsTest {
protected:
    // Three addresses with four connections each fill a port of twelve exactly, which the second
    // crowd below makes use of.
    static constexpr std::size_t kConnections = 12, kPerAddress = 4;

    FullPorts() : ConnectionsTest({.connections = kConnections, .perAddress = kPerAddress}) {}
};

TEST_F(FullPorts, MakeRoomForANewcomerAndKeepTheLiveClients) {
    const auto adaChat = chatOf(ada);
    struct Crowd {
        const char* what;
        std::vector<std::string> addresses;
    };
    const Crowd crowds[] = {
        {"from the live client's own address", {"127.0.0.1"}},
        {"from several addresses", {"127.0.0.2", "127.0.0.3", "127.0.0.4"}},
    };
    for (const int port : {realm.port(), realm.chatPort()}) {
        for (const Crowd& crowd : crowds) {
            SCOPED_TRACE(engine::format("{} on {}", crowd.what, port == realm.port() ? "HTTP" : "chat"));
            std::vector<std::pair<std::string, std::unique_ptr<Socket>>> sockets;
            // Opens 16 sockets, four more than the port holds. From three addresses in turn that
            // makes 6, 5 and 5, so each address goes beyond its own limit of 4 as well.
            for (std::size_t count = 0; count < kConnections + 4; ++count) {
                const std::string& from = crowd.addresses[count % crowd.addresses.size()];
                // The bound references point into the vector and hold only until the next
                // emplace_back, so they are used at once.
                auto& [address, socket] = sockets.emplace_back(from, std::make_unique<Socket>(port, from));
                // Half of the sockets stay silent and half begin a request they never finish, so
                // both kinds must give way.
                if (count % 2 == 1) socket->send(port == realm.port() ? "GET /orv" : R"({"cmd":)");
            }

            HttpClient newcomer(realm, "127.0.0.9");
            // Borrows Ada's session by its cookie. Logging in instead would end the session of
            // client, which must go on working below.
            newcomer.cookie = client.cookie;
            EXPECT_EQ(newcomer.resultOf("day_award_num.php"), 2);
            const auto beaChat = chatOf(bea, "127.0.0.9");
            beaChat->send("public_chat", "made it");
            EXPECT_EQ(fromBase64(adaChat->next().inner["data"].asString()), "made it");
            EXPECT_EQ(client.resultOf("day_award_num.php"), 2) << "on the live client's kept connection";

            std::map<std::string, std::size_t> open;
            // Adds 1 for each socket that is still open after 20 ms; a new map entry starts at
            // zero.
            for (auto& [address, socket] : sockets) open[address] += !socket->closesWithin(20ms);
            for (const auto& [address, count] : open) EXPECT_LE(count, kPerAddress) << address;
        }
    }
}

}  // namespace
}  // namespace realm::testing
