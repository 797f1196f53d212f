/*
 * Follows a complaint through a single endpoint, where type picks the action, from sending and
 * reading it to rating it, and tests the limits on sending.
 */
#include "tests/realm/support/RealmTest.h"

namespace realm::testing {
namespace {

class Complaints : public RealmTest {
protected:
    static constexpr const char* kEndpoint = "playerComplaint.php";

    engine::Json call(const std::string& body) { return client.call(kEndpoint, body); }
    int resultOf(const std::string& body) { return client.resultOf(kEndpoint, body); }
};

TEST_F(Complaints, AreAnsweredOnceAndOnlyForTheirOwner) {
    // Both sendings are accepted, but the same complaint is kept as one ticket.
    for (int sent = 0; sent < 2; ++sent) EXPECT_EQ(resultOf("type=1&content=Help&mailtag=Gold"), 2);
    const engine::Json tickets = call("type=2")["Message"];
    ASSERT_EQ(tickets.size(), 1);
    EXPECT_EQ(tickets[0]["sendTime"].asString(), "2024-10-04 12:00:00");
    const std::string ticket = "&msgId=" + tickets[0]["orderId"].asString();

    HttpClient stranger(realm);
    stranger.logIn(realm.createPlayer("Bob"));
    EXPECT_EQ(stranger.call(kEndpoint, "type=2")["Message"].size(), 0);
    // The ticket exists, so these refusals depend on who is asking.
    for (const char* attempt : {"type=3", "type=5&content=x", "type=8&isSatisfy=1"}) {
        EXPECT_EQ(stranger.resultOf(kEndpoint, attempt + ticket), result::kRefused) << attempt;
    }

    // After a minute there is an answer. It counts as unread until type=3 fetches the ticket, so
    // the order of these three calls matters.
    realm.advanceClock(kMinute);
    EXPECT_EQ(call("type=6")["Message"].toInt(), 1);
    EXPECT_EQ(call("type=3" + ticket)["Message"].size(), 2);
    EXPECT_EQ(call("type=6")["Message"].toInt(), 0);

    EXPECT_EQ(resultOf("type=8&isSatisfy=3" + ticket), result::kRefused);
    // A rating of 3 was refused and left the ticket open. This one is accepted and closes it, so
    // nothing can be added afterwards.
    EXPECT_EQ(resultOf("type=8&isSatisfy=2" + ticket), 2);
    EXPECT_EQ(resultOf("type=5&content=More" + ticket), result::kRefused);
}

TEST_F(Complaints, AreNotTakenWhenTooLongOrTooMany) {
    EXPECT_EQ(resultOf("type=1&mailtag=a&content=" + std::string(300, 'x')), 5);
    EXPECT_EQ(resultOf("type=1&content=a&mailtag=" + std::string(36, 'x')), 5);
    // The tags differ, so none is taken for a repeat of another. The two refused above use up none
    // of the ten: 0 to 9 pass, 10 does not.
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(resultOf(engine::format("type=1&content=a&mailtag={}", i)), i < 10 ? 2 : 5);
}

}  // namespace
}  // namespace realm::testing
