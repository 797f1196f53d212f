/*
 * Runs the request layer and the chat client against a real realm started within the test. The
 * fixture creates a player and logs in twice, first the account and then the hero, so each test
 * begins with an open session. HTTP replies arrive when deliverAllReplies runs, while the chat is
 * awaited with waitUntilSettled; a check made before either would see the old state.
 */
#include "Classes/foundation/net/DailyAwardsCallBack.h"
#include "Classes/foundation/net/FatigueCallBack.h"
#include "Classes/foundation/net/GenenalUpdate.h"
#include "Classes/foundation/net/GlobalSchedule.h"
#include "Classes/foundation/net/SocktChat.h"
#include "realm/Realm.h"
#include "tests/engine/net/ScriptedServer.h"
#include "tests/foundation/net/NetTest.h"

namespace game {
namespace {

/// Logged in to a real realm through the request layer.
class RealmLink : public NetTest {
protected:
    RealmLink() {
        ServerList& list = ServerList::share();
        // Both addresses point to the same realm, so account requests and game requests end up at
        // one server.
        list.ip = list.publicip = realm.url();
        list.socketip = "127.0.0.1";
        list.port = realm.chatPort();

        const realm::Credentials ada = realm.createPlayer("Ada");
        const Json account =
            ask(endpoint::kLoginAccount, GenenalUpdate::getRequestData_LoginAccount(ada.account, ada.password));
        // The second login needs the id and the key from the first, so the order of these steps is
        // fixed.
        hero().id = static_cast<int>(ada.playerId);
        hero().sessionKey = account["key"].asString();
        ask(endpoint::kLoginHeroInfo, GenenalUpdate::getRequestData_LoginHeroInfo(hero().id, hero().sessionKey, "1"));
    }

    static Json ask(const Endpoint& endpoint, std::string body) {
        Json value;
        // The callback writes to a local through a reference, so the replies must be delivered
        // before this function returns.
        GenenalUpdate::sendRequest(std::move(body), endpoint, nullptr,
                                   [&](HttpResponse& response) { value = GenenalUpdate::getValueFromData(response); });
        deliverAllReplies();
        return value;
    }

    // As a member the realm exists before the constructor body asks for its address and port.
    realm::Realm realm{{.computerPlayers = false, .cheapPasswordHashes = true, .recordRequests = true}};
    SocktChat& chat = SocktChat::share();
};

TEST_F(RealmLink, TheSessionCookieOpensTheCounters) {
    FatigueCallBack::refresh();
    DailyAwardsCallBack::refresh();
    deliverAllReplies();
    EXPECT_GT(hero().stamina, 0);
    EXPECT_GT(GlobalSchedule::share().staminaCountdown, 0);
    EXPECT_GT(GlobalSchedule::share().awardCountdown, 0);
    EXPECT_THAT(logged(), Not(HasSubstr(hero().sessionKey)));
}

TEST_F(RealmLink, ARequestIsNeverRepeatedBehindThePlayersBack) {
    const auto refresh = [] { return ask(endpoint::kDayAwardNum, GenenalUpdate::getRequestData_DeviceID()); };
    // When a reply is lost, the server may already have acted on the request. The caller gets the
    // empty value, and the count of 1 shows that nothing was sent a second time.
    realm.loseNextReply("day_award_num.php");
    EXPECT_TRUE(isEmptyValue(refresh()));
    EXPECT_EQ(realm.requestCount("day_award_num.php"), 1);

    // A kept connection that died while idle is no failure.
    EXPECT_FALSE(isEmptyValue(refresh()));
    realm.stop();
    realm.start();
    EXPECT_FALSE(isEmptyValue(refresh()));
}

TEST_F(RealmLink, TheChatSurvivesARestart) {
    chat.linkSockt();
    ASSERT_TRUE(chat.waitUntilSettled());
    ASSERT_TRUE(chat.sendInfoToServer(ChatPacket::AddFriend, "Nobody"));
    ASSERT_TRUE(chat.waitUntilSettled());
    EXPECT_EQ(realm.requestCount("addfriend"), 1);

    realm.stop();
    ASSERT_TRUE(chat.waitUntilSettled());
    // A packet sent without a link is refused and not kept for later: after the restart the public
    // channel holds just "hello".
    EXPECT_FALSE(chat.sendInfoToServer(ChatPacket::PublicChat, "anybody?"));
    ASSERT_TRUE(chat.waitUntilSettled());
    EXPECT_FALSE(chat.getIsLink());

    // No second linkSockt is needed, as the client links again by itself once the realm is back.
    realm.start();
    ASSERT_TRUE(chat.waitUntilSettled());
    ASSERT_TRUE(chat.sendInfoToServer(ChatPacket::PublicChat, "hello"));
    ASSERT_TRUE(chat.waitUntilSettled());
    const auto messages = chat.messages(ChatChannel::Public);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].name + messages[0].suffix + messages[0].content, "Ada says:hello");
}

TEST_F(RealmLink, AWrongKeyIsNotAuthorized) {
    hero().sessionKey = "wrong";
    chat.linkSockt();
    ASSERT_TRUE(chat.waitUntilSettled());
    // The link and the authorization are separate states: a wrong key leaves the connection
    // standing but not authorized.
    EXPECT_TRUE(chat.getIsLink());
    EXPECT_FALSE(chat.getAuthorization());
}

}  // namespace
}  // namespace game
