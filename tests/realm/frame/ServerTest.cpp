/*
 * Runs a whole realm behind real sockets and checks what its HTTP and chat ports do with ordinary,
 * malformed and competing requests. Most tests speak through the fixture's logged-in client, while
 * raw Socket objects carry bytes that are not well-formed HTTP. State is inspected either by a
 * further request, such as profile(), or directly through the realm object. Status 0 stands for a
 * connection that ended without a full reply, and a result of 2 for success.
 */
#include <thread>

#include "tests/realm/frame/FrameTest.h"

namespace realm::testing {
namespace {

using engine::format;
using engine::Json;

using ServerTest = FrameTest;

TEST_F(ServerTest, AddressesFollowTheNameThatTheClientUsed) {
    client.host = "realm.example:81";
    const Json version = client.call("verfyversion.php");
    const Json config = Json::parse(client.get("/orvandel/configdata/GameConfig.txt").body).value();
    EXPECT_EQ(version["downip"], "http://realm.example:81");
    EXPECT_EQ(config["publicip"], "http://realm.example:81/orvandel/");
    EXPECT_EQ(config["server"][0]["ip"], config["publicip"]);
    EXPECT_EQ(config["server"][0]["id"], version["serverid"]);
    EXPECT_EQ(config["server"][0]["name"], "Dusk");
    // The chat address does not follow the Host header. It stays numeric, with the port that the
    // realm really listens on.
    EXPECT_EQ(config["server"][0]["socketip"], "127.0.0.1");
    EXPECT_EQ(config["server"][0]["port"], std::to_string(realm.chatPort()));
    EXPECT_EQ(config["cardall"].size(), 5);
}

TEST_F(ServerTest, DownloadsStayInsideTheirFolder) {
    // The zero bytes reveal any handling as a C string, and 300,003 bytes are far more than one
    // 16,384-byte read of the client.
    const std::string picture = std::string(300000, '\0') + "end";
    engine::files::write(folder + "/download/a b+c.png", picture);
    engine::files::write(folder + "/secret", "secret");
    // In a path %20 is a space but a plus stays a plus, unlike in a form body. EXPECT_TRUE keeps a
    // failure from printing both pictures.
    EXPECT_TRUE(client.get("/orvandel/a%20b+c.png").body == picture);
    // The secret exists one level above the download folder, so a 404 for the paths that lead to
    // it means refusal, not absence. The list also holds an absolute path, a folder, an empty name
    // and a name that nobody wrote.
    for (const std::string& path : std::vector<std::string>{"../secret", "%2e%2e/secret", "configdata/../../secret",
                                                            "..%2fsecret", folder + "/secret", "configdata", "", "x"}) {
        EXPECT_EQ(client.get("/orvandel/" + path).status, 404) << path;
    }
}

TEST_F(ServerTest, HostileRequestsDoNoHarm) {
    const std::string flood(400000, '1');
    for (const std::string& bytes : std::vector<std::string>{
             "\xff\xfe\r\n\r\n",
             "GET /" + flood,
             "GET / HTTP/1.1\r\nRange: bytes=" + flood.substr(0, 8000) + "-\r\n\r\n",
             "GET / HTTP/1.1\r\nRange: bytes=900-999,5-6\r\n\r\n",
             "POST /" + flood.substr(0, 1900) + " HTTP/1.1\r\nContent-Length: 0\r\n\r\n",
             "POST / HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n" + flood,
             "POST / HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=a\r\nContent-Length: 0\r\n\r\n",
         }) {
        // Each case gets a fresh connection. Any first line or a close is accepted, but silence
        // makes readThrough throw after the receive timeout.
        Socket socket(realm.port());
        socket.send(bytes);
        socket.readThrough("\r\n");
    }
    std::vector<std::string> names;
    realm.transact([&](World& world) {
        for (const auto& [name, endpoint] : world.rules.endpoints) names.push_back(name);
    });
    // The folder is spelled with a small r here and is still answered. The body has broken escapes
    // and empty names.
    EXPECT_EQ(client.post("/orvandel/revoRovu/day_award_num.php", "%=&&=%zz").status, 200);
    for (const std::string& name : names) {
        // A new client has no cookie, so each endpoint meets a stranger as well as a quote, a zero
        // byte and invalid UTF-8.
        EXPECT_EQ(HttpClient(realm).post("/orvandel/RevoRovu/" + name, "id=%27&username=%00%FF").status, 200) << name;
    }
}

TEST_F(ServerTest, ScriptedAnswersComeInOrderAndChangeNothing) {
    // Scripted outcomes queue up for each endpoint: the first request takes the page, the second
    // the dropped connection, and the third reaches the real code.
    realm.answerNext("UpdateNickName.php", "<html>");
    realm.dropNext("UpdateNickName.php");
    const std::string path = "/orvandel/RevoRovu/UpdateNickName.php";
    EXPECT_EQ(client.post(path, "nickname=One").body, "<html>");
    EXPECT_EQ(client.post(path, "nickname=Two").status, 0);
    EXPECT_EQ(profile()["nametime"], "0");
    EXPECT_EQ(client.resultOf("UpdateNickName.php", "nickname=A%2Cb"), 2);
    // Scripted requests are counted too, and the last body is kept as it was sent, with %2C still
    // encoded.
    EXPECT_EQ(realm.requestCount("UpdateNickName.php"), 3);
    EXPECT_EQ(realm.lastBody("UpdateNickName.php"), "nickname=A%2Cb");
}

TEST_F(ServerTest, StopsDespiteOpenConnectionsAndComesBackOnTheSamePorts) {
    ChatClient chat(realm);
    ASSERT_TRUE(chat.authorize(ada.playerId, client.key));
    realm.stop();
    // A closed connection reads as an empty line, which next() turns into an empty command.
    EXPECT_EQ(chat.next().command, "");
    // The client still holds its connection from before the stop. The failed exchange drops it,
    // which lets the same client connect anew after the restart.
    EXPECT_EQ(client.get("/").status, 0);
    EXPECT_THROW(Socket{realm.port()}, std::runtime_error);

    realm.start();
    // The client keeps its port, cookie and key, so success here proves that the ports are the
    // same and that the session outlived the restart.
    EXPECT_EQ(client.resultOf("day_award_num.php"), 2);
    EXPECT_TRUE(ChatClient(realm).authorize(ada.playerId, client.key));
}

TEST_F(ServerTest, SaysWhyItCannotStart) {
    // Returns the message of the failed start, or an empty string when the realm did start, which
    // then fails the HasSubstr check.
    const auto complaint = [&](const std::function<void(Options&)>& spoil) -> std::string {
        Options options = smallOptions();
        spoil(options);
        try {
            const Realm second(options);
            return "";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    };
    using ::testing::HasSubstr;
    EXPECT_THAT(complaint([&](Options& o) { o.port = realm.port(); }), HasSubstr("Cannot listen"));
    EXPECT_THAT(complaint([](Options& o) { o.address = "nowhere"; }), HasSubstr("not an IPv4 address"));
    // /dev/null is a device, so no folder can be created beneath it, whoever runs the test.
    EXPECT_THAT(complaint([](Options& o) { o.dataDir = "/dev/null/data"; }), HasSubstr("data folder"));
    EXPECT_THAT(complaint([](Options& o) { o.contentDir += "/none"; }), HasSubstr("GameConfig.txt"));
}

TEST_F(ServerTest, SimultaneousRequestsCannotSpendTheSameGems) {
    // 600 gems pay for three changes at 200. The four changes expected below are therefore one
    // free and three paid, and the other four racers get nothing.
    withAda([](Player& player) { player.setBalance(Currency::Gems, 3 * 200); });
    {
        // The block ends before the checks because the destructor of each jthread joins it, so all
        // replies are in by then.
        constexpr int kRacers = 8;
        std::vector<std::jthread> racers;
        racers.reserve(kRacers);
        for (int racer = 0; racer < kRacers; ++racer) {
            racers.emplace_back([&, racer] {
                // A client has a single connection and buffer and cannot be shared between
                // threads. Copying the cookie makes all racers the same player.
                HttpClient own(realm);
                own.cookie = client.cookie;
                own.call("UpdateNickName.php", format("nickname=Racer{}", racer));
            });
        }
    }
    EXPECT_EQ(profile()["nametime"], "4");
    EXPECT_EQ(profile()["heroinfo"]["gems"], "0");
}

}  // namespace
}  // namespace realm::testing
