/*
 * Plays two people, Ada and Bob, against one realm to check how friendships arise, what gifts may
 * pass between them and when a card may be lent. Each person has a client of their own, so a rule
 * can be tried from both sides. Where reaching a state by requests would take long, the tests
 * write points, experience or balances straight into the model and then go on through the
 * endpoints. Moving the realm's clock stands in for waiting.
 */
#include "realm/social/Friends.h"
#include "tests/realm/support/RealmTest.h"

namespace realm::testing {
namespace {

using engine::format;
using engine::Json;

class FriendRules : public RealmTest {
protected:
    FriendRules() { bobsClient.logIn(bob); }

    // A friendship is two records, one held by each player and naming the other. Both are written
    // in one transaction with equal points.
    void befriend(int points) {
        withAda([&](Player& her) {
            Friendship{.other = bob.playerId, .points = points}.save(her);
            Friendship{.other = her.id, .points = points}.save(her.world.player(bob.playerId));
        });
    }
    int sendToBob(int type) {
        return client.resultOf("sendGift_.php", format("friend={}&type={}", bob.playerId, type));
    }
    int ask(Id other) { return client.resultOf("friendmanage.php", format("type=1&userId={}", other)); }

    // Declared before the client and created first; the constructor's body then logs him in.
    Credentials bob = realm.createPlayer("Bob");
    HttpClient bobsClient{realm};
};

TEST_F(FriendRules, ANewcomerFindsCompanyOnce) {
    const Json list = client.call("friend.php");
    ASSERT_EQ(list["Friends"].size(), 3);
    const Json& closest = list["Friends"][0];
    // 300 points are just enough to borrow a card, as the last test shows with 299 and 300.
    EXPECT_EQ(closest["num"].toInt(), 300);
    EXPECT_TRUE(closest["card"].has("list_id") && list["newgift"].asBool() && profile()["event"].asBool());
    client.call("friendmanage.php", "type=3&userId=" + closest["userId"].asString());
    // A removed friend is not replaced when the list is opened again: three minus one leaves two.
    EXPECT_EQ(client.call("friend.php")["Friends"].size(), 2);
}

TEST_F(FriendRules, FriendshipNeedsBothSidesAndRoom) {
    const std::string accept = format("type=2&accept=1&userId={}", ada.playerId);
    // Nobody has asked Bob yet, so there is nothing to accept.
    EXPECT_EQ(bobsClient.resultOf("friendmanage.php", accept), result::kRefused);
    EXPECT_EQ(ask(ada.playerId), result::kRefused);

    ChatClient chat(realm);
    ASSERT_TRUE(chat.authorize(ada.playerId, client.key));
    chat.send("addfriend", "Nobody");
    chat.send("addfriend", "bob");
    // The chat line comes back to its sender and serves as a marker: once it arrives, the two
    // requests sent before it on the same connection have been handled. An unknown name does not
    // end the connection, and "bob" finds Bob.
    chat.send("public_chat", "done");
    while (chat.next().command != "public_chat") {
    }
    EXPECT_EQ(bobsClient.call("friendmanage.php", "type=6")["Friends"][0]["name"].asString(), "Ada");

    // Computer-run players accept at once, which fills Ada's list up to her limit; the next one is
    // answered with 5.
    for (Id computer = 1; computer <= benefitsAt(1).friendLimit; ++computer) EXPECT_EQ(ask(computer), result::kOk);
    EXPECT_EQ(ask(30), 5);
    // Ada's list is full, so Bob cannot accept. His refusal code 6 leaves the request standing,
    // and the same acceptance works once she has removed a friend.
    EXPECT_EQ(bobsClient.resultOf("friendmanage.php", accept), 6);
    client.call("friendmanage.php", "type=3&userId=1");
    EXPECT_EQ(bobsClient.resultOf("friendmanage.php", accept), result::kOk);
    // %25 is an encoded percent sign. Taken as an SQL pattern it would match every name, so an
    // empty list shows that it is searched for literally.
    EXPECT_EQ(client.call("friendmanage.php", "type=4&word=%25")["Friends"].size(), 0);
}

TEST_F(FriendRules, SendingAndAcceptingKeepTheirLimits) {
    EXPECT_EQ(sendToBob(1), result::kRefused);
    befriend(0);
    EXPECT_EQ(sendToBob(1), result::kOk);
    EXPECT_EQ(sendToBob(1), result::kRefused);
    EXPECT_EQ(sendToBob(3), result::kRefused);
    // Bob's experience, not Ada's, opens gift type 3: the answer changes from a refusal to 5,
    // which 999 gold brings.
    realm.withPlayer(bob.playerId, [](Player& him) { him.gainExperience(100); });
    withAda([](Player& her) {
        her.setBalance(Currency::Gold, 999);
        her.setBalance(Currency::FriendGifts, 6);
    });
    EXPECT_EQ(sendToBob(3), 5);
    // Six gifts are in stock, so the sixth refusal comes from the daily limit of five. The next
    // day allows more, but only one is left, and the second attempt fails for want of stock.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(sendToBob(2), i <= 5 ? result::kOk : result::kRefused);
    realm.advanceClock(kDay);
    EXPECT_EQ(sendToBob(2), result::kOk);
    EXPECT_EQ(sendToBob(2), result::kRefused);

    const Json box = bobsClient.call("giftbox.php");
    ASSERT_EQ(box["giftarray"].size(), 6);
    for (int i = 0; i < 6; ++i) {
        const std::string body = "gift_id=" + box["giftarray"][i]["id"].asString();
        // Ada tries first, while the gift is still there, to show that a sender cannot take it.
        // Bob may accept five in a day, so his sixth is refused.
        EXPECT_EQ(client.resultOf("getGiftAward.php", body), result::kRefused);
        EXPECT_EQ(bobsClient.resultOf("getGiftAward.php", body), i < 5 ? result::kOk : result::kRefused);
    }
    withAda([this](Player& her) { EXPECT_EQ(Friendship::of(her, bob.playerId).points, 25); });
}

TEST_F(FriendRules, OnlyACloseFriendsOfferedCardIsBorrowed) {
    const std::string own = loginReply["allcard"]["fight"][0]["id"].asString();
    const std::string his = bobsClient.call("heroinfo_thrid.php")["allcard"]["fight"][0]["id"].asString();
    const auto borrow = [&] {
        return client.resultOf("cardOperate.php", format("operate=2&card_id={}&rep_id={}", own, his));
    };
    EXPECT_EQ(client.resultOf("cardOperate.php", "operate=1&card_id=" + his), result::kRefused);
    befriend(299);
    // The offer is checked before the closeness: 5 means that Bob has not offered the card, and 6,
    // once he has, that 299 points are too few.
    EXPECT_EQ(borrow(), 5);
    bobsClient.call("cardOperate.php", "operate=1&card_id=" + his);
    EXPECT_EQ(borrow(), 6);
    befriend(300);
    EXPECT_EQ(borrow(), result::kOk);

    // A loan lasts exactly twelve hours. One step before the end it shows 1 left, and with the
    // next step it is gone.
    realm.advanceClock(12 * kHour - 1);
    EXPECT_EQ(profile()["allcard"]["bor"]["time"].toInt(), 1);
    realm.advanceClock(1);
    const Json cards = profile()["allcard"];
    EXPECT_TRUE(cards["bor"].empty());
    EXPECT_EQ(cards["fight"][0]["re"].toInt(), 0);
}

}  // namespace
}  // namespace realm::testing
