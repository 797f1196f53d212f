// A purchase that the client sends again, late or often, is paid for once.
#include "realm/core/Repeats.h"
#include "realm/model/Player.h"
#include "tests/realm/support/RealmTest.h"

namespace realm::testing {
namespace {

constexpr std::string_view kBuyGift = "buyMallGoods.php";
constexpr std::string_view kGift = "class=1&vip=0";
// Must equal the price of the goods in kGift, because giftsBought divides by it.
constexpr int kGiftGold = 2000;

class RepeatedPurchase : public RealmTest {
protected:
    RepeatedPurchase() {
        withAda([](Player& player) { player.setBalance(Currency::Gold, kStartGold); });
    }

    /// The gold that the purchase sent with this key leaves, by the reply.
    int buyWith(std::string key) {
        client.requestKey = std::move(key);
        // This is the balance as the reply states it. For a repeated key that is the old figure,
        // not what the player has now.
        return client.call(kBuyGift, kGift)["gold"].toInt();
    }
    int giftsBought() {
        int gifts = 0;
        // Counts real payments by the gold that is gone: with 996,000 left, 4,000 / 2,000 makes
        // two gifts.
        withAda([&](Player& player) { gifts = (kStartGold - player.gold()) / kGiftGold; });
        return gifts;
    }
    std::int64_t keptReplies() {
        std::int64_t count = 0;
        realm.transact([&](World& world) { count = world.db.number("SELECT COUNT(*) FROM given_replies"); });
        return count;
    }

    // Enough for 500 gifts, so that no purchase fails for lack of gold.
    static constexpr int kStartGold = 1'000'000;
};

TEST_F(RepeatedPurchase, AnEarlierKeyIsAnsweredAsBeforeAfterOtherPurchases) {
    const int first = buyWith("1");
    EXPECT_EQ(buyWith("1"), first);
    EXPECT_EQ(buyWith("2"), first - kGiftGold);
    // With 998,000 after the first purchase and 996,000 after the second, this repeat still says
    // 998,000.
    EXPECT_EQ(buyWith("1"), first) << "the late repeat gets the first answer";
    EXPECT_EQ(giftsBought(), 2);
}

TEST_F(RepeatedPurchase, TheLatestRepliesOfAnEndpointAreKeptUntilTheNextLogin) {
    const int first = buyWith("first");
    // Starts at 1 because "first" already takes one place; the replies now exactly fill the
    // allowance.
    for (int other = 1; other < repeats::kKeptReplies; ++other) buyWith(std::to_string(other));
    EXPECT_EQ(buyWith("first"), first);
    EXPECT_EQ(giftsBought(), repeats::kKeptReplies);

    // As many new keys again push out the earlier replies, so the number kept stays at the limit.
    for (int other = 0; other < repeats::kKeptReplies; ++other) buyWith("more" + std::to_string(other));
    EXPECT_EQ(keptReplies(), repeats::kKeptReplies);
    // With an empty key the client sends no Idempotency-Key header, so the log-in itself is not a
    // request to be repeated.
    client.requestKey.clear();
    client.logIn(ada);
    EXPECT_EQ(keptReplies(), 0) << "a new session cannot send the old one's requests again";
}

}  // namespace
}  // namespace realm::testing
