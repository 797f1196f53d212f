/*
 * Checks the chat port: who may authorize, who receives which message, and when a connection ends.
 * Each ChatClient links to the realm's chat port and proves itself with a player's id and the key
 * of that player's HTTP session. Messages are read in order with next(), so a message that must
 * not arrive is tested by sending a later one and expecting that one first.
 */
#include <thread>

#include "realm/core/Secrets.h"
#include "tests/realm/frame/FrameTest.h"

namespace realm::testing {
namespace {

using engine::Json;
using namespace std::chrono_literals;

std::string decoded(const ChatClient::Message& message, std::string_view member) {
    return fromBase64(message.inner[member].asString()).value();
}

class ChatTest : public FrameTest {
protected:
    // World may only be reached through a transaction, so the answer is carried out in a local
    // variable.
    bool isOnline(Id player) {
        bool online = false;
        realm.transact([&](World& world) { online = world.chat.isOnline(player); });
        return online;
    }

    void SetUp() override {
        // device is gone when SetUp returns, but Bea's session and her chat go on without it.
        HttpClient device(realm);
        device.logIn(bea);
        ASSERT_TRUE(adaChat.authorize(ada.playerId, client.key));
        ASSERT_TRUE(beaChat.authorize(bea.playerId, device.key));
    }

    Credentials bea = realm.createPlayer("Bea");
    ChatClient adaChat{realm};
    ChatClient beaChat{realm};
};

TEST_F(ChatTest, PublicLinesReachEveryoneHoweverThePacketsAreCut) {
    // One send holds a line that is no JSON, a keep-alive, a whole chat line and the first bytes
    // of another. The first two must neither end the connection nor reach Bea.
    adaChat.socket.send(
        "not JSON\n{\"cmd\":\"keepalive\",\"data\":\"\"}\n{\"cmd\":\"public_chat\",\"data\":\"aGk=\"}\n{\"cm");
    const ChatClient::Message first = beaChat.next();
    EXPECT_EQ(first.command, "public_chat");
    EXPECT_EQ(first.inner["clientid"], ada.playerId);
    EXPECT_EQ(first.inner["vip"], "0");
    EXPECT_EQ(decoded(first, "name"), "Ada");
    EXPECT_EQ(decoded(adaChat.next(), "data"), "hi");

    // Completes the packet begun in the first send, so the realm has to keep the unfinished rest
    // of a line between reads.
    adaChat.socket.send("d\":\"system_broad\",\"data\":\"aGk=\"}\n");
    EXPECT_EQ(beaChat.next().inner.dump(), R"({"bai_1":"hi","huang_1":"Ada: "})");
}

TEST_F(ChatTest, PrivateLinesGoToThePartnerWithACopyForTheSender) {
    HttpClient device(realm);
    ChatClient bystander(realm);
    ASSERT_TRUE(bystander.authorize(registerDevice(device).playerId, ""));

    adaChat.send("private_chat", Json::object({{"data", toBase64("psst")}, {"toclientid", bea.playerId}}).dump());
    const ChatClient::Message heard = beaChat.next();
    EXPECT_EQ(heard.inner["clientid"], ada.playerId);
    // The three parts are joined without a separator: From Ada, followed by the text psst.
    EXPECT_EQ(decoded(heard, "benga") + decoded(heard, "name") + decoded(heard, "data"), "From Adapsst");
    const ChatClient::Message copy = adaChat.next();
    // In the sender's copy the name is the partner's, not the sender's.
    EXPECT_EQ(decoded(copy, "benga") + decoded(copy, "name"), "To Bea");

    // The bystander hears this first, which shows that the private line never went there.
    adaChat.send("public_chat", "aloud");
    EXPECT_EQ(decoded(bystander.next(), "data"), "aloud");
}

TEST_F(ChatTest, EmptyKeyServesOnlyANewcomerAtPlayFromItsOwnAddressWithoutAChatOfItsOwn) {
    HttpClient device(realm);
    const Credentials guest = registerDevice(device);
    const auto newcomerMayChat = [&](const std::string& from = "127.0.0.1") {
        // Its last chat connection may still be on its way out.
        for (int look = 0; look < 200 && isOnline(guest.playerId); ++look) std::this_thread::sleep_for(10ms);
        // The temporary client hangs up as soon as the result is known, so each call leaves a
        // closing connection behind. The loop above waits for it at most 200 times 10 ms, or two
        // seconds.
        return ChatClient(realm, from).authorize(guest.playerId, "");
    };
    EXPECT_FALSE(ChatClient(realm).authorize(ada.playerId, ""));
    EXPECT_FALSE(ChatClient(realm).authorize(guest.playerId, client.key));
    EXPECT_FALSE(newcomerMayChat("127.0.0.2"));
    {
        ChatClient own(realm);
        EXPECT_TRUE(own.authorize(guest.playerId, ""));
        EXPECT_FALSE(ChatClient(realm).authorize(guest.playerId, "")) << "beside the newcomer's own chat";
    }
    EXPECT_TRUE(newcomerMayChat()) << "linking again after a pause";
    realm.advanceClock(6 * kMinute + 1);
    EXPECT_FALSE(newcomerMayChat()) << "once the newcomer's game has fallen silent";
    // Any sign of life over HTTP makes the newcomer count as playing again.
    device.call("day_award_num.php");
    EXPECT_TRUE(newcomerMayChat());
    // From this login on the guest has a key, and the empty one no longer serves.
    device.logIn(guest);
    EXPECT_FALSE(newcomerMayChat());
}

TEST_F(ChatTest, EndedSessionCanNoLongerSpeak) {
    client.call("LogOut.php");
    EXPECT_EQ(adaChat.next().command, "quit");
    adaChat.send("public_chat", "ghost");
    EXPECT_FALSE(adaChat.authorize(ada.playerId, client.key));
    // Bea hears her own line next, so ghost was dropped and not merely delayed.
    beaChat.send("public_chat", "alone");
    EXPECT_EQ(decoded(beaChat.next(), "data"), "alone");
}

TEST_F(ChatTest, PushesLeaveOnlyWithACommit) {
    const auto refused = [](World& world) {
        world.chat.announce({{"str", "undone"}});
        // Throws a Refusal, which rolls the transaction back, and the announcement must go with
        // it. Ada's next message is therefore done, not undone.
        refuse();
    };
    EXPECT_THROW(realm.transact(refused), Refusal);
    realm.transact([&](World& world) { world.chat.notify(ada.playerId, {{"str", "done"}}); });
    EXPECT_EQ(adaChat.next().inner["str"], "done");
}

TEST_F(ChatTest, EndlessPacketCostsTheConnection) {
    // 5000 bytes without a line end would have to be buffered for ever. The empty command shows
    // that the connection was closed instead.
    adaChat.socket.send(std::string(5000, 'x'));
    EXPECT_EQ(adaChat.next().command, "");
    realm.transact([&](World& world) { EXPECT_FALSE(world.chat.isOnline(ada.playerId)); });
}

}  // namespace
}  // namespace realm::testing
