/*
 * Buys goods in the shop's mall tab and trades gems for gold in the exchange panel. Purchases
 * start at a row through buy(), some pass a confirmation, and the result is read from the game's
 * own player and often from the realm too, so that the two cannot drift apart unseen. Scripted
 * replies stand in for refusals that would be hard to bring about, and have to be set just before
 * the request they answer.
 */
#include "Classes/shop/offers/GemExchangeGoldLayer.h"
#include "tests/shop/store/StoreTest.h"

namespace game {
namespace {

constexpr const char* kBuy = "buyMallGoods.php";
constexpr const char* kExchange = "goldHand.php";

using Mall = StoreTest;
using GoldExchange = StoreTest;

TEST_F(Mall, RationsStaminaButNotTheVipGift) {
    give(Currency::Stamina, 0);
    give(Currency::Gems, 500);
    becomeVip();
    startInShop("S_sc");
    buy("store-stamina-vip.png");
    acknowledge("Msg_gmcg");
    EXPECT_FALSE(player.seesPicture("store-stamina-vip.png"));

    // The second purchase fills the last 20 points and costs their share of the price.
    for (const auto& [price, amount, left] : {std::tuple{"50", "100", "2"}, {"10", "20", "1"}}) {
        buy("store-stamina.png");
        const std::string named = text("P_buyTIps") + price + text("Msg_bsgm") + amount + text("Msg_empt");
        EXPECT_TRUE(player.sees(player.labelContaining(named))) << player.screen();
        EXPECT_TRUE(player.sees(player.labelContaining(text("Msg_jtgm") + left + text("Meg_times"))));
        // Searched inside the box, because the buttons of the rows carry the same caption.
        player.tap(player.text("s_buy").in(player.ofClass("AlertBox")));
        acknowledge("Msg_gmcg");
    }
    EXPECT_EQ(hero().stamina, 150);
    EXPECT_EQ(inRealm(Currency::Stamina), 150);
    EXPECT_EQ(hero().gems, 440);
    EXPECT_EQ(inRealm(Currency::Gems), 440);

    // The question is joined from three texts, the second bringing the comma of its own language.
    buy("store-stamina.png");
    EXPECT_TRUE(player.seesLabel(text("Msg_xdlsx") + text("S_zcz") + text("Msg_gmxdl"))) << player.screen();
    player.tap(player.text("L_moeny").in(player.ofClass("AlertBox")));
    EXPECT_TRUE(player.seesPicture("store-month.png"));
}

TEST_F(Mall, DeliversCardsAndEquipmentAndStaysWhereItWas) {
    give(Currency::Tickets, 2);
    startInShop("S_sc");
    // A tap on the picture only shows the card. The purchase is made further down, through the
    // button of the row.
    player.tap(player.scrollTo(player.picture("cards-154_x.png"), list()));
    EXPECT_TRUE(player.sees<CardInfo>());
    player.wait(1);
    player.tap({20, 320});

    buy("cards-154_x.png");
    player.tapText("L_define");
    EXPECT_TRUE(player.sees(player.card("154").in(player.the<CardInfo>())));
    EXPECT_EQ(hero().experienceCards.back()->list_id, "154");
    EXPECT_EQ(hero().tickets, 0);
    player.wait(1);
    player.tap({20, 320});

    buy("store-sword.png");
    acknowledge("Msg_gmcg");
    EXPECT_TRUE(player.seesPicture("store-sword.png"));
    EXPECT_EQ(hero().gold, inRealm(Currency::Gold));
    arrange([](realm::Player& me) { EXPECT_EQ(std::to_string(me.equipment.back().id), hero().equipment.back()->id); });
    EXPECT_EQ(hero().equipment.back()->pic_id, "10");
    buy("store-sword.png");
    acknowledge("Msg_jbbz");
}

TEST_F(Mall, ShowsAFreshListFromTheTopAfterARefusal) {
    startInShop("S_sc");
    // Taken away after the shop has opened, so the game still counts on the old gold and sends the
    // request. The refusal then comes from the realm, with another message than the "Msg_jbbz" of
    // the test above.
    give(Currency::Gold, 0);
    buy("store-sword.png");
    acknowledge("Msg_jbbzgmsb");
    EXPECT_TRUE(player.seesPicture("store-stamina.png"));

    const std::pair<int, const char*> refusals[] = {{6, "Msg_bsbzgmsb"}, {7, "Msg_yxjbzgmsb"}, {8, "Msg_spxj"},
                                                    {9, "Msg_xdlsx"},    {3, "Msg_gmsb1"},     {1, "s_Tips1"}};
    // Leaving the tab and coming back gives each round a fresh list. Code 1 has to stay last, as
    // it ends at the login.
    for (const auto& [code, messageKey] : refusals) {
        player.tapText("L_ck");
        player.tapText("S_sc");
        realm.answerNext(kBuy, resultOnly(code));
        buy("store-present.png");
        acknowledge(messageKey);
    }
    EXPECT_TRUE(shows("LoginScene"));
}

TEST_F(Mall, BuysWhatTheConfirmationNamedWhenOldRowsAreLeft) {
    startInShop();
    realm.answerNext("malllist.php", resultOnly(99));
    player.tapText("S_sc");
    acknowledge("Msg_hqspsb");
    buy("store-draw-lore.png");
    player.tapText("L_define");
    // The mall's list was refused, so the rows of the draws are still there. A purchase from them
    // has to go out as a single draw of class 4, not as a mall purchase.
    EXPECT_EQ(realm.lastBody("buyCard_.php"), "DeviceID=test&class=4&ten=0");
    EXPECT_EQ(realm.requestCount(kBuy), 0);
}

TEST_F(GoldExchange, GoesOnUntilTheDaysAreUsedAndThenOffersTheVipPages) {
    startAtHome();
    const int gold = hero().gold;
    openExchange();
    EXPECT_TRUE(player.sees(player.text("goldHand_7")));
    for (int exchange = 0; exchange < 3; ++exchange) player.tapText("goldHand_5");
    // The price rises with each exchange, which leaves 55 of a new player's 100 gems.
    EXPECT_EQ(hero().gems, 100 - 10 - 15 - 20);
    EXPECT_GT(hero().gold, gold);
    EXPECT_EQ(hero().gold, inRealm(Currency::Gold));
    EXPECT_TRUE(player.seesText("goldHand_6") && player.sees(player.text("goldHand_8")));
    EXPECT_EQ(player.count(player.picture("COINchange-bg2.png")), 1);

    player.tapText("Msg_cktq");
    EXPECT_TRUE(shows("VipAcvityLayer") && !player.sees<GemExchangeGoldLayer>());
}

TEST_F(GoldExchange, FlashesAndShowsAKnownMultiplier) {
    startAtHome();
    openExchange();
    // Both multipliers flash, but only 10 has a seal picture to show; 4 has to do without one.
    for (const auto& [times, sealShown] : {std::pair{10, true}, {4, false}}) {
        realm.answerNext(kExchange, format(R"({{"result":"2","remainTimes":"5","isCrit":"1","critNum":"{}"}})", times));
        player.tapText("goldHand_5");
        player.wait(0.4);
        EXPECT_TRUE(player.seesPicture("exch_*.png"));
        EXPECT_EQ(player.seesPicture("exchx*.png"), sealShown);
        player.wait(2);
        EXPECT_FALSE(player.seesPicture("exch*.png"));
    }
}

TEST_F(GoldExchange, LeavesWhenRefusedAndLeadsToTheShopWithoutGems) {
    // One gem short of the first exchange's price of 10.
    give(Currency::Gems, 9);
    startAtHome();
    realm.answerNext(kExchange, resultOnly(99));
    openExchange();
    acknowledge("s_Tips3");
    EXPECT_FALSE(player.sees<GemExchangeGoldLayer>());

    openExchange();
    player.tapText("goldHand_5");
    acknowledge("s_TipsGem");
    // Both requests come from opening the panel. The exchange without enough gems was turned down
    // before a third was sent.
    EXPECT_EQ(realm.requestCount(kExchange), 2);
    EXPECT_TRUE(player.seesPicture("store-month.png") && !player.sees<GemExchangeGoldLayer>());
}

}  // namespace
}  // namespace game
