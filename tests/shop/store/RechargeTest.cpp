/*
 * Follows a purchase from the host's store to the gems in the wallet. The game polls the store
 * until the purchase is consumed, keeps a receipt in a file, sends it to the realm for
 * verification, and drops it once the realm has judged it. A receipt still there at the next login
 * is sent again. The tests break this chain at different points, with lost requests, lost replies,
 * restarts and refusals, and check that the gems arrive exactly once. The others cover the month
 * pass, the receipt file and the way in from the first purchase offer.
 */
#include "Classes/foundation/model/DownloadFolder.h"
#include "Classes/foundation/net/CBase64.h"
#include "Classes/foundation/ui/CutomWaitingView.h"
#include "Classes/shop/offers/showFirstPay.h"
#include "Classes/shop/purchase/CheckIAPData.h"
#include "engine/core/Files.h"
#include "tests/realm/support/Clients.h"
#include "tests/shop/store/StoreTest.h"

namespace game {
namespace {

using host::PurchaseStatus;
using testing::HasSubstr;

constexpr const char* kVerify = "iapverify_GooglePlay.php";
/// A new player's 100, and the smallest pack doubled.
constexpr int kAfterFirstPack = 220;

class Recharge : public StoreTest {
protected:
    // The exact amount is what shows a double credit: 100 and twice 60 make 220, and crediting the
    // pack again would go past that. The receipt has to be gone too, or the next login would send
    // it once more.
    void expectCreditedOnce() {
        EXPECT_EQ(hero().gems, kAfterFirstPack);
        EXPECT_EQ(inRealm(Currency::Gems), kAfterFirstPack);
        EXPECT_EQ(hero().vipLevel, 1);
        EXPECT_FALSE(hero().firstPurchase);
        EXPECT_FALSE(CheckIAPData::CheckFileIsExit());
    }
    void restartAndLogIn() {
        player.restart();
        player.logIn();
    }
};

TEST_F(Recharge, CreditsGemsOnceTheStoreHasConsumedThePurchase) {
    startInShop("L_moeny");
    // Paid but not yet consumed: the game has to keep waiting and must not ask the realm for gems.
    player.host.purchaseOutcome = PurchaseStatus::Paid;
    pay();
    EXPECT_TRUE(CutomWaitingView::isShown());
    EXPECT_EQ(realm.requestCount(kVerify), 0);

    player.host.purchaseStatus = PurchaseStatus::Consumed;
    player.wait(1);
    acknowledge("Msg_czcg");
    expectCreditedOnce();
    EXPECT_EQ(realm.requestCount(kVerify), 1);
    EXPECT_EQ(hero().staminaTimes, 2);
    EXPECT_TRUE(player.seesLabel("VIP 1") && player.seesLabel("220")) << player.screen();
    EXPECT_EQ(player.count(player.picture("store-double.png")), 1) << "only the tab keeps its badge";
    EXPECT_EQ(player.host.callCount("googlePlayDispose"), 1);
    EXPECT_EQ(player.host.callCount("postPayNum"), 1);
}

TEST_F(Recharge, SurvivesALostRequestAndALostReply) {
    startInShop("L_moeny");
    // The first request never arrives. The second arrives and is credited, but its reply is lost.
    // The third has to succeed without crediting again.
    realm.dropNext(kVerify);
    realm.loseNextReply(kVerify);
    pay();
    for (int failure = 0; failure < 2; ++failure) {
        EXPECT_TRUE(CheckIAPData::CheckFileIsExit());
        acknowledge("F_wlbgl_cs");
    }
    acknowledge("Msg_czcg");
    expectCreditedOnce();
}

TEST_F(Recharge, IsCreditedAtTheNextLoginWhenTheGameDiesBeforeVerification) {
    startInShop("L_moeny");
    realm.dropNext(kVerify);
    pay();
    // The dropped request never reached the realm, so the gems below can only come from the
    // receipt sent at login.
    EXPECT_EQ(inRealm(Currency::Gems), 100);
    restartAndLogIn();
    EXPECT_THAT(realm.lastBody(kVerify), HasSubstr("&sig=1&"));
    expectCreditedOnce();
}

TEST_F(Recharge, IsNotCreditedAgainWhenTheGameDiesBeforeTheReply) {
    startInShop("L_moeny");
    realm.loseNextReply(kVerify);
    pay();
    restartAndLogIn();
    // One request before the restart and one at login. The realm had already credited the first,
    // so the second must not add to it.
    EXPECT_EQ(realm.requestCount(kVerify), 2);
    expectCreditedOnce();
}

TEST_F(Recharge, KeepsTheReceiptOnlyWhileTheServerHasNotJudgedIt) {
    startInShop("L_moeny");
    // Code 5 is a verdict and removes the receipt, while 3 and 4 leave it for another try. A code
    // that keeps it has to come last, as the login below is credited from that receipt.
    for (const auto& [code, kept] : {std::pair{5, false}, {3, true}, {4, true}}) {
        realm.answerNext(kVerify, resultOnly(code));
        pay();
        EXPECT_TRUE(player.seesLabel(text("Msg_czsb") + std::to_string(code))) << player.screen();
        EXPECT_EQ(CheckIAPData::CheckFileIsExit(), kept) << code;
        EXPECT_EQ(hero().gems, 100);
        player.tapText("L_define");
    }
    restartAndLogIn();
    expectCreditedOnce();
}

TEST_F(Recharge, EndsEveryFailedPurchaseWithoutARequest) {
    startInShop("L_moeny");
    const auto expectEnd = [this](std::string_view messageKey) {
        pay();
        EXPECT_FALSE(CutomWaitingView::isShown());
        if (!messageKey.empty()) acknowledge(messageKey);
        EXPECT_FALSE(shows("AlertBox"));
    };
    for (const auto& [status, key] : {std::pair{PurchaseStatus::Failed, "googlePay_status_1"},
                                      {PurchaseStatus::StoreMissing, "googlePay_status_2"},
                                      {PurchaseStatus::StoreUnreachable, "googlePay_status_3"},
                                      {PurchaseStatus::NotConsumed, ""}}) {
        player.host.purchaseOutcome = status;
        expectEnd(key);
    }
    // Only two of the four outcomes above end with the store connection being disposed of.
    EXPECT_EQ(player.host.callCount("googlePlayDispose"), 2);

    player.host.purchaseOutcome = PurchaseStatus::Consumed;
    // The store reports success here, but the purchase data cannot be read or belongs to another
    // payload, so nothing may be sent or kept.
    for (const char* purchase : {"", "no JSON", R"({"developerPayload":"another"})"}) {
        player.host.getPurchase = [purchase] { return purchase; };
        expectEnd("");
    }
    // Stands for a host without this function, which has to end like a missing store.
    player.host.getPurchaseStatus = nullptr;
    expectEnd("googlePay_status_2");
    EXPECT_EQ(realm.requestCount(kVerify), 0);
    EXPECT_FALSE(CheckIAPData::CheckFileIsExit());
}

TEST_F(Recharge, SellsNoSecondMonthPassWhileOneRuns) {
    startInShop("L_moeny");
    pay("store-month.png");
    acknowledge("Msg_czcg");
    pay("store-month.png");
    acknowledge("Msg_shopTips");
    // The second attempt is stopped before the store is asked to sell anything.
    EXPECT_EQ(player.host.callCount("sellPrudect"), 1);
}

TEST_F(Recharge, AFirstMonthPassIsNotDoubledAndTheActivitiesSaySo) {
    startInShop("L_moeny");
    const auto monthRow = player.picture("store-bnBG.png").with(player.picture("store-month.png"));
    EXPECT_FALSE(player.sees(player.picture("store-double.png").in(monthRow)));
    pay("store-month.png");
    acknowledge("Msg_czcg");
    EXPECT_EQ(inRealm(Currency::Gems), 100 + 300);
    EXPECT_FALSE(hero().firstPurchase);

    goBack();
    player.tapPicture("main-ACBN.png");
    const std::string address = player.host.lastCall("updateURL");
    realm::testing::HttpClient browser(realm);
    // Drops everything before the path, so the page is fetched from the test realm and not from
    // the address given to the host.
    const std::string page = browser.get(address.substr(address.find("/dunmarrow/"))).body;
    EXPECT_THAT(page, HasSubstr("If your first purchase is a gem pack, it pays double gems."));
}

TEST_F(Recharge, KeepsTheLatestReceiptBehindTwoLetters) {
    startAtLogin();
    EXPECT_EQ(CheckIAPData::getReceiptData(), "");
    // The second receipt is shorter on purpose: if writing did not replace the whole file, the
    // tail of the first would follow "abc".
    ASSERT_TRUE(CheckIAPData::WriteReceiptData("a longer one") && CheckIAPData::WriteReceiptData("abc"));
    EXPECT_THAT(CBase64::Decode(*files::read(keptFilePath(keptFile::kReceipt))),
                testing::MatchesRegex("[A-Z][A-Z]abc"));
    EXPECT_EQ(CheckIAPData::getReceiptData(), "abc");

    files::write(keptFilePath(keptFile::kReceipt), "");
    player.logIn();
    EXPECT_EQ(realm.requestCount(kVerify), 0);
}

TEST_F(Recharge, IsReachedFromTheFirstPurchaseOffer) {
    startAtHome();
    player.tapPicture("d2-Micon.png");
    player.tapPicture("main-bonus.png");
    player.tapPicture("main-HUO-closeBN.png");
    EXPECT_TRUE(isAtHome() && !player.sees<showFirstPay>()) << player.screen();

    player.tapPicture("d2-Micon.png");
    player.tapText("Msg_xzcz");
    EXPECT_TRUE(player.seesPicture("store-month.png")) << player.screen();

    // The shop switches the gem button off only for its own stay.
    goBack();
    player.tapPicture("gem_BN.png");
    EXPECT_TRUE(player.sees<ShopLayer>());
}

}  // namespace
}  // namespace game
