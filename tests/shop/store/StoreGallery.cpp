/*
 * Walks through the shop, the reveal and the offers and takes a picture at each stop. It makes no
 * checks of its own and fails only where a step or a helper does.
 */
#include "tests/shop/store/StoreTest.h"

namespace game {
namespace {

using StoreGallery = StoreTest;

TEST_F(StoreGallery, Tabs) {
    startInShop();
    player.shot("shop-draws");
    player.tapText("L_moeny");
    player.shot("shop-recharge");
    pay("store-month.png");
    player.shot("shop-paid");
    acknowledge("Msg_czcg");
    player.tapText("S_sc");
    player.shot("shop-mall");
    buy("store-stamina.png");
    player.shot("shop-confirmation");
    player.tapText("L_qx");
    player.scrollTo(player.picture("store-stones.png"), list());
    player.shot("shop-mall-cards");
}

TEST_F(StoreGallery, Reveal) {
    startInShop();
    rigDraw({1, 20, 153, 2, 3});
    buy("store-draw-gold.png");
    player.wait(1.2);
    player.shot("reveal-explosion");
    watchReveal();
    player.shot("reveal-five");
    rigDraw({56, 2, 3});
    player.tapText("Msg_jxgm");
    // A fixed wait picks the moment of the picture, where watchReveal() would run on until the
    // buttons are there and close the rare card.
    player.wait(3.45);
    player.shot("reveal-three");
}

TEST_F(StoreGallery, Offers) {
    startAtHome();
    player.tapPicture("d2-Micon.png");
    player.shot("first-purchase");
    player.tapPicture("main-HUO-closeBN.png");

    openExchange();
    realm.answerNext("goldHand.php", R"({"result":"2","remainTimes":"2","needSpend":"15","shouldGetGold":"10000",
        "useGetGold":"100000","isCrit":"1","critNum":"10","currentGold":"130000","currentGems":"90"})");
    player.tapText("goldHand_5");
    player.wait(0.5);
    player.shot("exchange-critical");
    // The scripted reply never reached the realm, which therefore still has all three of the day's
    // exchanges to give.
    for (int exchange = 0; exchange < 3; ++exchange) player.tapText("goldHand_5");
    player.wait(2);
    player.shot("exchange-used-up");
}

}  // namespace
}  // namespace game
