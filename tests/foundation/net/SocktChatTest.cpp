/*
 * Drives the shared chat client against a scripted server on the loopback address and checks both
 * ends: the lines the server reads and the state the client reports. link() opens the server,
 * starts the client and answers its authorization; authorize() alone serves a client that
 * reconnects by itself. The fixture sets each timer to an hour, so a repeat or a reconnection
 * shows up only where a test shortens a timer or provokes it.
 */
#include "Classes/foundation/net/SocktChat.h"

#include <thread>

#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/model/ItemTables.h"
#include "tests/foundation/net/FakeChatServer.h"
#include "tests/foundation/net/NetTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// format turns the doubled braces into single ones. The newline inside the encoded object matters:
// without it the Base64 text differs and no comparison matches.
const std::string kAuthorization = format(R"({{"cmd":"authorization","data":"{}"}})"
                                          "\n",
                                          CBase64::Encode("{\"heroid\":\"42\",\"key\":\"sessionsecret\"}\n"));

class Chat : public NetTest {
protected:
    Chat() {
        ServerList::share().socketip = "127.0.0.1";
        ServerList::share().port = server.port();
        // A wait that a test does not shorten has to be interrupted, or the test never ends.
        chat.setTimings({.connectRetry = 1h, .authorizationRetry = 1h, .keepAlive = 1h});
    }

    // A failed ASSERT here leaves only this helper, so the calling test still runs on. readPacket
    // passes over the keepalive that a new connection sends first and that readLine returns.
    void authorize() {
        ASSERT_TRUE(server.accept());
        ASSERT_EQ(server.readPacket(), kAuthorization);
        server.write(chatMessage("authorization_done", "{}"));
        ASSERT_TRUE(chat.waitUntilSettled(20s));
        ASSERT_TRUE(chat.getAuthorization());
    }

    void link() {
        server.listen();
        chat.linkSockt();
        authorize();
    }

    FakeChatServer server;
    SocktChat& chat = SocktChat::share();
};

TEST_F(Chat, SendsNothingButKeepalivesAndAuthorizationsUntilAuthorized) {
    EXPECT_FALSE(chat.sendInfoToServer(ChatPacket::PublicChat, "closed"));
    server.listen();
    EXPECT_EQ(chat.linkSockt(), 0);
    ASSERT_TRUE(server.accept());
    EXPECT_EQ(server.readLine(), "{\"cmd\":\"keepalive\",\"data\":\"\"}\n");
    EXPECT_EQ(server.readLine(), kAuthorization);
    EXPECT_FALSE(chat.waitUntilSettled(1ms));

    EXPECT_TRUE(chat.getIsLink());
    EXPECT_FALSE(chat.sendInfoToServer(ChatPacket::PublicChat, "early"));
    EXPECT_FALSE(chat.sendWorldBoss(BossRequest::Information));
    // On a live connection a second call returns 1 and sends the authorization again; the
    // hour-long timer cannot have sent it yet.
    EXPECT_EQ(chat.linkSockt(), 1);
    EXPECT_EQ(server.readLine(), kAuthorization);
    EXPECT_THAT(logged(), Not(HasSubstr("sessionsecret")));
    // Base64 hides nothing, so the encoded key must stay out of the log as much as the clear one.
    EXPECT_THAT(logged(), Not(HasSubstr(json(kAuthorization)["data"].asString())));
}

TEST_F(Chat, RepeatsTheAuthorizationWithoutTheProfileUntilClosed) {
    chat.setTimings({.authorizationRetry = 1ms});
    server.listen();
    chat.linkSockt();
    // The repeats have to manage without the hero, and the last check shows that they did not make
    // a new one.
    Hero::releaseShare();
    ASSERT_TRUE(server.accept());
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(server.readPacket(), kAuthorization);
    chat.closeSocket();
    while (!server.readLine().empty()) continue;
    EXPECT_EQ(Hero::existing(), nullptr);
}

TEST_F(Chat, PacketsAreRightOnTheWire) {
    link();
    const struct {
        ChatPacket type;
        int arg;
        std::string wire;
    } cases[] = {
        {ChatPacket::SystemBroad, 0, R"({"cmd":"system_broad","data":"aGk="})"},
        {ChatPacket::PublicChat, 0, R"({"cmd":"public_chat","data":"aGk="})"},
        {ChatPacket::AddFriend, 0, R"({"cmd":"addfriend","data":"aGk="})"},
        {ChatPacket::PrivateChat, 7,
         R"({"cmd":"private_chat","data":")" + CBase64::Encode("{\"data\":\"aGk=\",\"toclientid\":7}\n") + "\"}"},
        {ChatPacket::WorldBoss, 4,
         R"({"cmd":"worldBoss","data":"aGk=","post_atk":"MzA=","post_hp":"MTIwMA==","type":4,"upGold":"MQ=="})"},
    };
    EXPECT_FALSE(chat.sendInfoToServer(static_cast<ChatPacket>(4), "hi"));
    // 742 bytes make 248 Base64 groups, so 992 characters, and the 32 around them bring the packet
    // to 1024, which is refused. 741 bytes make 988, and 1020 passes. The refusals stand before
    // the loop, whose first read would reveal a packet sent in spite of them.
    EXPECT_FALSE(chat.sendInfoToServer(ChatPacket::PublicChat, std::string(742, 'x')));
    for (const auto& [type, arg, wire] : cases) {
        EXPECT_TRUE(chat.sendInfoToServer(type, "hi", arg, "1"));
        EXPECT_EQ(server.readPacket(), wire + "\n");
    }
    EXPECT_TRUE(chat.sendInfoToServer(ChatPacket::PublicChat, std::string(741, 'x')));
    EXPECT_EQ(server.readPacket().size(), 1020u);
}

TEST_F(Chat, ABossAnswerBehindAChatLineMakesTheOpponent) {
    link();
    loadConfigurationTables(json(R"({"cardall": {"137": {"race": "2", "star": "4", "cost": "6"}}})"));
    // Values to tell apart what the answer changes: the deck of two gives way to the boss alone
    // and life becomes 800, while maxLife keeps its 5.
    enemy().deck = {make<Card>(), make<Card>()};
    enemy().maxLife = 5;
    // Cleared before the request, because clearing it later could wipe out an answer that had
    // already come.
    chat.clearAnswerArrived();
    ASSERT_TRUE(chat.sendWorldBoss(BossRequest::Fight));
    EXPECT_FALSE(chat.answerArrived());
    const std::jthread answering([this] {
        server.readPacket();
        // One write carries both messages, so the client has to find the boss answer behind the
        // chat line.
        server.write(chatMessage("system_broad", "news") +
                     chatMessage("worldBoss", R"({"type":"2","bossHP":"800","bossName":"137","bossAtk":"50",
                                                  "bossPicName":"boss.png"})"));
    });
    ASSERT_TRUE(chat.waitUntilSettled(20s));
    ASSERT_TRUE(chat.answerArrived());

    EXPECT_EQ(chat.allMessages().size(), 1u);
    EXPECT_EQ(std::tuple(enemy().life, enemy().maxLife, enemy().picture), std::tuple(800, 5, "boss.png"));
    ASSERT_EQ(enemy().deck.size(), 1u);
    const Card& boss = *enemy().deck[0];
    EXPECT_EQ(boss.list_id, "137");
    // The card table says star 4 and cost 6, yet a boss gets 5 and 20, and level 100.
    EXPECT_THAT((std::vector{boss.level, boss.star, boss.cost, boss.hp, boss.orgLife, boss.atk, boss.orgAttack}),
                testing::ElementsAre(100, 5, 20, 800, 800, 50, 50));

    chat.closeSocket();
    EXPECT_FALSE(chat.getAuthorization());
    EXPECT_TRUE(chat.allMessages().empty());
    EXPECT_EQ(chat.worldBoss().bossHP, 800);
}

TEST_F(Chat, KeepsTryingARefusingServerUntilClosed) {
    chat.linkSockt();
    // Nothing listens yet, so this waits until an attempt has failed and the client rests until
    // its next one.
    EXPECT_TRUE(chat.waitUntilSettled(20s));
    EXPECT_EQ(chat.linkSockt(), 0);
    EXPECT_EQ(chat.getConnectState(), ConnectState::Connecting);
    chat.closeSocket();
    EXPECT_EQ(chat.getConnectState(), ConnectState::Closed);

    chat.setTimings({.connectRetry = 1ms});
    chat.linkSockt();
    EXPECT_TRUE(chat.waitUntilSettled(20s));
    server.listen();
    authorize();
}

TEST_F(Chat, AKeepaliveNoticesAServerRestart) {
    // The short keepalive finds the dead connection and the short retry replaces it; the test does
    // not call linkSockt again.
    chat.setTimings({.connectRetry = 1ms, .authorizationRetry = 1h, .keepAlive = 2ms});
    link();
    server.write(chatMessage("system_broad", "going down"));
    server.stop();
    server.listen();
    authorize();
    EXPECT_TRUE(chat.allMessages().empty());
    EXPECT_TRUE(chat.sendInfoToServer(ChatPacket::PublicChat, "back"));
    EXPECT_THAT(server.readPacket(), HasSubstr("public_chat"));
}

TEST_F(Chat, APacketForAClosedPeerFailsAndReconnects) {
    link();
    chat.sendWorldBoss(BossRequest::Information);
    server.readPacket();
    server.hangUp();
    ASSERT_TRUE(chat.waitUntilSettled(20s));
    // The hang-up alone leaves the link standing. With keepalives an hour apart, it is the next
    // packet that fails and starts the reconnection.
    EXPECT_TRUE(chat.getIsLink());
    EXPECT_FALSE(chat.sendWorldBoss(BossRequest::DamageReport, "100"));
    authorize();
}

TEST_F(Chat, ShutsDownInTheMiddleOfAFlood) {
    link();
    const std::jthread flooding([this](std::stop_token stop) {
        while (!stop.stop_requested()) server.write(chatMessage("public_chat", R"({"data":"aGk="})"));
    });
    while (chat.messages(ChatChannel::Public).size() < 50) YLocalizedStringGetter::share().setLocailzeData();
    // The singletons go while the server is still writing. The thread is stopped and joined only
    // when the test returns, and chat must not be used after this line.
    releaseSingletons();
}

TEST_F(Chat, StaysClosedWithoutAUsableAddress) {
    // No address, port 0, and a port above 65535, which cut to 16 bits would turn into 4464.
    for (const auto& [address, port] : {std::pair("", 80), {"127.0.0.1", 0}, {"127.0.0.1", 70000}}) {
        chat.linkSockt(address, port);
        EXPECT_EQ(chat.getConnectState(), ConnectState::Closed);
    }
}

}  // namespace
}  // namespace game
