/*
 * Buys draws from the shop's rows and follows each through its reveal, back to the shop or into a
 * repeat. A draw hides the shop's bar and opens the reveal, and both leaving and failing have to
 * bring the bar back. Replies come from the test realm, or are scripted, refused or dropped just
 * before the request they are meant for. watchReveal() has to come before drawAgain() or
 * leaveReveal(), as it waits for the reveal's buttons. The last three tests cover the tutorial,
 * which holds the player in the shop until a draw is made or turns out to be impossible.
 */
#include "tests/shop/store/StoreTest.h"
#include "tests/support/PointingHand.h"

namespace game {
namespace {

using testing::HasSubstr;

constexpr const char* kBuy = "buyCard_.php";
constexpr const char* kGoldRow = "store-draw-gold.png";
constexpr const char* kGemRow = "store-draw-gems.png";

class Draws : public StoreTest {
protected:
    // Tests look at the shop or wait for the next reveal straight after this, so the pause has to
    // cover the end of the old reveal and the reply.
    void drawAgain() {
        player.tapText("Msg_jxgm");
        player.wait(1.6);
    }
    void startGuidedDraw() {
        startAtLevel(5);
        tutorial::mark(tutorial::kCardDraw, false);
    }
    // Checks both locks that the tutorial holds during its draw step: the disabled mall tab and
    // the back button that does nothing.
    void expectFreeToLeave() {
        EXPECT_TRUE(player.text("S_sc").enabled());
        goBack();
        EXPECT_FALSE(player.sees<ShopLayer>());
    }
    int facesShown() { return player.count(player.picture("cards-*-m.png").in(player.the<ShowCard>())); }

    /// At their own size unless a lower card would then lie over them.
    void expectButtonsClearOfTheCards(int drawn) {
        const auto reveal = player.the<ShowCard>();
        for (engine::Node* button : player.picture("levelup-BN.png").in(reveal).all()) {
            const engine::Rect area = button->worldBounds();
            const bool ownSize = std::abs(area.width() - button->width()) < 0.01f * button->width();
            // The size goes by the cards drawn, not by the faces shown: a draw of four shows three
            // faces, yet its buttons have to be smaller than their own size.
            EXPECT_EQ(ownSize, drawn <= 3) << drawn << " drawn: " << area.width() << " of " << button->width();
            for (engine::Node* face : player.picture("cards-*-m.png").in(reveal).all()) {
                EXPECT_FALSE(area.intersects(face->worldBounds())) << drawn << " drawn";
            }
        }
    }
};

TEST_F(Draws, ForGoldGoOnUntilItRunsOut) {
    give(Currency::Gold, 10000);
    startInShop();
    const std::size_t bag = hero().bag.size();
    buy(kGoldRow);
    EXPECT_FALSE(bar().isVisible());
    watchReveal();
    EXPECT_TRUE(player.heard("CardsExploding.wav"));

    // Without this, the sound of the first draw would still be on record and the check after the
    // repeat would fail.
    player.forgetSounds();
    drawAgain();
    watchReveal();
    EXPECT_FALSE(player.heard("CardsExploding.wav"));
    drawAgain();
    acknowledge("Msg_jbbz");
    EXPECT_TRUE(bar().isVisible() && !player.sees<ShowCard>());

    EXPECT_EQ(hero().gold, 0);
    // Has to stop the test on a mismatch, as the lines below read the last card of the bag.
    ASSERT_EQ(hero().bag.size(), bag + 2);
    EXPECT_TRUE(hero().hasCollected(hero().bag.back()->list_id));
    arrange([](realm::Player& me) {
        EXPECT_EQ(std::to_string(me.cards.back().id), hero().bag.back()->id);
        EXPECT_EQ(me.gold(), 0);
    });
}

TEST_F(Draws, ForGemsOrTicketsAskFirstAndSayWhatIsLacking) {
    give(Currency::Tickets, 0);
    startInShop();
    buy("store-draw-ticket.png");
    acknowledge("Msg_yxqbz");
    buy(kGemRow);
    EXPECT_FALSE(bar().isVisible());
    player.tapText("L_qx");
    // Covers both attempts so far: the one without tickets and the one cancelled at the question.
    EXPECT_EQ(realm.requestCount(kBuy), 0);

    buy(kGemRow);
    player.tapText("L_define");
    watchReveal();
    leaveReveal();
    EXPECT_EQ(hero().gems, 0);
    buy(kGemRow);
    acknowledge("s_TipsGem");
    EXPECT_TRUE(player.seesPicture("store-month.png"));
}

TEST_F(Draws, OfTenAreForVipsAndRepeatAsTen) {
    give(Currency::Gems, 1000);
    startInShop();
    buy(kGemRow, "Msg_vipBuy");
    player.tapText("Msg_cwvip");
    pay();
    acknowledge("Msg_czcg");

    player.tapText("L_ck");
    const std::size_t bag = hero().bag.size();
    buy(kGemRow, "Msg_vipBuy");
    player.tapText("L_define");
    watchReveal();
    EXPECT_EQ(hero().bag.size(), bag + 10);
    drawAgain();
    EXPECT_THAT(realm.lastBody(kBuy), HasSubstr("&ten=1"));
    acknowledge("Msg_bsbzxsjs");
    EXPECT_TRUE(bar().isVisible() && !player.sees<ShowCard>());
}

TEST_F(Draws, AgainInACurrencyThatIsNotKnownDrawsNothingAndGivesTheShopBack) {
    // A ten-draw is paid in gems whatever the row's currency.
    give(Currency::Gems, 1000);
    // Without VIP, the ten-draw below would end in the offer to become one, as in the test above.
    becomeVip();
    realm.answerNext("card_mall_list.php",
                     R"({"result":"2","array":[{"isgold":"3","price":"100","class":"1","icon":"store-draw-gems.png",)"
                     R"("name":"Royal Call","des":"","price_ten":"900"}]})");
    startInShop();
    buy(kGemRow);
    EXPECT_FALSE(shows("AlertBox"));
    buy(kGemRow, "Msg_vipBuy");
    player.tapText("L_define");
    watchReveal();
    drawAgain();
    // The one request is the first ten-draw. Neither the single draw nor the repeat, both priced
    // in the unknown currency "3", sent another.
    EXPECT_EQ(realm.requestCount(kBuy), 1);
    EXPECT_FALSE(shows("AlertBox"));
    // Its cards and buttons are gone by now: a reveal left open would hold the shop without its bar.
    EXPECT_TRUE(bar().isVisible() && !player.sees<ShowCard>()) << player.screen();
}

// A price stands below the gold counter, so it is written the same way.
TEST_F(Draws, AndTheMallWriteTheirPricesWithThousandsSeparators) {
    startInShop();
    const auto price = [&](std::string_view icon) {
        const auto offer = player.picture("store-bnBG.png").with(player.picture(icon));
        player.scrollTo(player.picture(icon), list());
        return offer.text();
    };
    EXPECT_THAT(price(kGoldRow), HasSubstr("5,000"));
    player.tapText("S_sc");
    EXPECT_THAT(price("store-present.png"), HasSubstr("2,000"));
}

TEST_F(Draws, ARequestWithoutAReplyLeavesTheGemCounterAsItWas) {
    give(Currency::Gems, 300);
    startInShop();
    // Changes only the game's copy, while the counter still shows 300. If the failed request
    // redrew the counter from that copy, "1,234" would appear.
    hero().gems = 1234;  // Not shown until a reply says so.
    realm.dropNext(kBuy);
    buy(kGemRow);
    player.tapText("L_define");
    EXPECT_TRUE(shows("AlterBoxCallBack"));
    EXPECT_FALSE(player.seesLabel("1,234"));
}

TEST_F(Draws, ThatFailCloseTheWaitingReveal) {
    startInShop();
    // Each reply is given to a repeat, while a reveal is open. The last one reports success but
    // brings no card, so no message is expected and the reveal still has to close.
    const std::pair<std::string, const char*> failures[] = {
        {resultOnly(5), "Msg_jbbzxsjs"},
        {resultOnly(7), "Msg_ysjbz"},
        {resultOnly(8), "Msg_spxj"},
        {resultOnly(3), "Msg_gmsb"},
        {R"({"result":"2","gold":"9000","card":[]})", nullptr},
    };
    for (const auto& [reply, messageKey] : failures) {
        rigDraw({1});
        buy(kGoldRow);
        watchReveal();
        // Scripted only after the first draw has used its own reply, so that this one falls to the
        // repeat.
        realm.answerNext(kBuy, reply);
        drawAgain();
        if (messageKey) acknowledge(messageKey);
        EXPECT_TRUE(bar().isVisible() && !player.sees<ShowCard>()) << reply;
    }

    // Kept out of the loop and put last, because this code leads to the login and leaves no shop
    // to go on in.
    realm.answerNext(kBuy, resultOnly(4));
    buy(kGoldRow);
    acknowledge("s_Tips4");
    EXPECT_TRUE(shows("LoginScene"));
}

TEST_F(Draws, ShowTheBarAgainWhenTheRetryBoxTakesTheMessagesPlace) {
    startInShop();
    realm.answerNext(kBuy, resultOnly(8));
    // Set after the shop has opened, so it hits the reload of the list that follows the refusal.
    // The retry box then stands where "Msg_spxj" would have been, and the bar has to return
    // without that message being acknowledged.
    realm.dropNext("card_mall_list.php");
    buy(kGoldRow);
    acknowledge("F_wlbgl_cs");
    EXPECT_TRUE(bar().isVisible());
}

TEST_F(Draws, AreRevealedToTheEndWhateverTheirNumber) {
    startInShop();
    for (const auto& [drawn, shown] : {std::pair{1, 1}, {2, 1}, {3, 3}, {4, 3}, {5, 5}, {10, 5}}) {
        // The round brackets matter: they make a list of as many ones as are drawn, where braces
        // would make a list of just two numbers.
        rigDraw(std::vector<int>(drawn, 1));
        buy(kGoldRow);
        watchReveal();
        EXPECT_EQ(facesShown(), shown) << drawn;
        expectButtonsClearOfTheCards(drawn);
        leaveReveal();
    }
}

TEST_F(Draws, OpenTheRareCardAndOfferToShareItOnce) {
    startInShop();
    rigDraw({1, 56, 155});
    buy(kGoldRow);
    player.wait(2);
    // The middle of a 1136 by 640 frame, where a card lies. Card 56 later opens by itself, while
    // 155 has to be tapped and brings no second offer to share.
    player.tap({568, 320});
    EXPECT_FALSE(player.sees<CardInfo>()) << "not before the cards have turned";

    player.until<CardInfo>();
    EXPECT_TRUE(player.sees(player.card("56").in(player.the<CardInfo>())));
    player.wait(1);
    player.tap({20, 320});
    ShowCard& reveal = player.until<ShowCard>();
    EXPECT_NE(reveal.childByTag<WeiBoShareView>(99), nullptr);
    player.tap(player.picture("main-HUO-closeBN.png").in(player.the<WeiBoShareView>()));

    player.tap(player.card("155"));
    EXPECT_TRUE(player.sees(player.card("155").in(player.the<CardInfo>())));
    player.wait(1);
    player.tap({20, 320});
    EXPECT_EQ(reveal.childByTag(99), nullptr);
}

TEST_F(Draws, InTheTutorialAllowOnlyTheGoldRow) {
    startGuidedDraw();
    enterShop();
    buy(kGemRow);
    buy(kGemRow, "Msg_vipBuy");
    EXPECT_FALSE(shows("AlertBox"));
    EXPECT_FALSE(player.text("S_sc").enabled());
    goBack();
    // Going back must have done nothing, and the rest of the test needs the shop open.
    ASSERT_TRUE(player.sees<ShopLayer>());

    // Makes the draw by copying the pointing hand instead of calling buy(), so the test also fails
    // if the hand leads elsewhere.
    support::imitate(player, support::watchHand(player));
    watchReveal();
    leaveReveal();
    EXPECT_TRUE(tutorial::done(tutorial::kCardDraw));
    goBack();
    EXPECT_FALSE(player.sees<ShopLayer>());
}

TEST_F(Draws, InTheTutorialLetGoOfAPlayerWithoutGold) {
    // One short of the 5,000 that a gold draw costs.
    give(Currency::Gold, 4999);
    startGuidedDraw();
    enterShop();
    buy(kGoldRow);
    acknowledge("Msg_jbbz");
    expectFreeToLeave();
}

TEST_F(Draws, InTheTutorialLetGoWhenTheListIsRefused) {
    startGuidedDraw();
    realm.answerNext("card_mall_list.php", resultOnly(99));
    enterShop();
    acknowledge("Msg_hqspsb");
    expectFreeToLeave();
}

}  // namespace
}  // namespace game
