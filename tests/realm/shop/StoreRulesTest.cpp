/*
 * Buys from a realm's shop over HTTP and checks what is paid out, what is refused and when limits
 * end. Store purchases are made up by receipt(), which encodes an order and a matching signature
 * the way the verifying endpoint reads them. The tests set balances directly, send the purchase
 * and judge it by the result code and the gems that remain. Codes other than 2 belong to their
 * endpoint, so the same number can mean different things in two of them.
 */
#include "engine/core/Text.h"
#include "realm/core/Secrets.h"
#include "realm/model/Player.h"
#include "tests/realm/support/RealmTest.h"

namespace realm::testing {
namespace {

constexpr const char* kVerify = "iapverify_GooglePlay.php";

// Base64 can contain plus, slash and equals signs, which mean something else in a form, so every
// character is escaped. "A" becomes "QQ==" and then "%51%51%3D%3D".
std::string formValue(std::string_view bytes) {
    std::string encoded;
    for (const char letter : toBase64(bytes)) encoded += engine::format("%{:02X}", letter);
    return encoded;
}

// The signature covers the order's id. A different signedOrder gives a receipt whose signature
// belongs to another order; left empty, the two match.
std::string receipt(std::string_view order, std::string_view product, std::string_view signedOrder = {}) {
    const std::string purchase = engine::Json::object({{"orderId", order}, {"productId", product}}).dump();
    return "receipt=" + formValue(purchase) +
           "&sig=" + formValue(engine::format("test-store:{}", signedOrder.empty() ? order : signedOrder));
}

class StoreRules : public RealmTest {
protected:
    int gems() { return profile()["heroinfo"]["gems"].toInt(); }
};

TEST_F(StoreRules, AnOrderPaysOnePlayerOnceAndOnlyTheFirstIsDoubled) {
    // The totals are running balances. Sending "a" again adds nothing, and "b" adds the plain 1030
    // - 715 = 315.
    for (const auto& [order, total] : {std::pair{"a", 715}, {"a", 715}, {"b", 1030}}) {
        EXPECT_EQ(client.call(kVerify, receipt(order, "gems.300"))["gem"].toInt(), total);
    }
    HttpClient other{realm};
    other.logIn(realm.createPlayer("Bob"));
    // An order already credited to Ada is turned down for anybody else, with a code of its own.
    EXPECT_EQ(other.resultOf(kVerify, receipt("a", "gems.300")), 6);

    // In turn: a signature for another order, an unknown product, an empty order id and text that
    // is no receipt. The balance after the loop shows that none of them paid.
    for (const std::string& body : {receipt("c", "gems.300", "d"), receipt("c", "gems.1"), receipt("", "gems.300"),
                                    std::string("receipt=!&sig=1")}) {
        EXPECT_EQ(client.resultOf(kVerify, body), 5) << body;
    }
    EXPECT_EQ(gems(), 1030);
}

TEST_F(StoreRules, TheMonthPassPaysEachOfItsDaysOnce) {
    EXPECT_EQ(client.call(kVerify, receipt("a", "monthly"))["info"][0]["day"].toInt(), 30);
    // The pass pays 50 gems a day at log-in, missed days included. Two days bring 100 and a second
    // log-in on the same day nothing; after 60 more days only the 28 left are paid, 500 + 28 × 50
    // = 1900.
    for (const auto& [days, total] : {std::pair{0, 400}, {2, 500}, {0, 500}, {60, 1900}, {1, 1900}}) {
        realm.advanceClock(days * kDay);
        EXPECT_EQ(client.logIn(ada)["heroinfo"]["gems"].toInt(), total);
    }
    EXPECT_EQ(client.call("iapproduct.php")["info"][0]["day"].toInt(), 0);
}

TEST_F(StoreRules, ARefusalCostsNothing) {
    withAda([](Player& player) {
        for (const auto currency : {Currency::Gold, Currency::Tickets}) player.setBalance(currency, 0);
        player.setBalance(Currency::Gems, 59);
    });
    // The whole profile is compared afterwards, so a refusal that changed any part of it would
    // show, not just a lost balance.
    const engine::Json before = profile();
    const std::tuple<const char*, const char*, int> cases[] = {
        {"buyCard_.php", "class=2&ten=0", 5},      {"buyCard_.php", "class=1&ten=0", 6},
        {"buyCard_.php", "class=3&ten=0", 7},      {"buyCard_.php", "class=77&ten=0", 8},
        {"buyCard_.php", "class=1&ten=1", 99},  // No VIP.
        {"buyMallGoods.php", "class=1&vip=0", 5},  {"buyMallGoods.php", "class=4&vip=0", 6},
        {"buyMallGoods.php", "class=3&vip=0", 7},  {"buyMallGoods.php", "class=6&vip=1", 8},
        {"buyMallGoods.php", "class=6&vip=0", 99},  // The stamina is full.
    };
    for (const auto& [endpoint, body, code] : cases) EXPECT_EQ(client.resultOf(endpoint, body), code) << body;
    EXPECT_EQ(profile(), before);
}

TEST_F(StoreRules, DailyLimitsEndAtMidnight) {
    withAda([](Player& player) { player.setBalance(Currency::Gems, 1000); });
    for (int day = 0; day < 2; ++day) {
        for (const int code : {2, 9}) {
            // Full stamina would be refused with 99. Emptying it before both attempts leaves the
            // daily limit as the reason for the 9.
            withAda([](Player& player) { player.setBalance(Currency::Stamina, 0); });
            EXPECT_EQ(client.resultOf("buyMallGoods.php", "class=6&vip=0"), code);
        }
        // Three exchanges a day succeed and the fourth is refused.
        for (const int code : {2, 2, 2, 6}) EXPECT_EQ(client.resultOf("goldHand.php", "requestType=2"), code);
        realm.advanceClock(kDay);
    }
    // Each day costs 95 gems, which leaves 810. The refused attempts are free.
    EXPECT_EQ(gems(), 1000 - 2 * (50 + 45));
}

}  // namespace
}  // namespace realm::testing
