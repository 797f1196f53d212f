// What the shop's tests share: the ways into it, its rows, and the realm's view of the wallet.
#pragma once

#include "Classes/shop/store/ShopLayer.h"
#include "tests/hub/HubTest.h"

namespace game {

class StoreTest : public HubTest {
protected:
    using Currency = realm::Currency;

    void give(Currency currency, int amount) {
        arrange([=](realm::Player& me) { me.setBalance(currency, amount); });
    }
    void becomeVip() {
        arrange([](realm::Player& me) { me.vipPoints = realm::vipBenefitsAt(1).points; });
    }
    int inRealm(Currency currency) {
        int amount = 0;
        arrange([&](realm::Player& me) { amount = me.balance(currency); });
        return amount;
    }

    /// From the home screen, on the tab with this caption.
    void enterShop(std::string_view tabKey = "L_ck") {
        tapRow("store-06");
        player.wait(0.3);
        if (tabKey != "L_ck") player.tapText(tabKey);
    }
    void startInShop(std::string_view tabKey = "L_ck") {
        startAtHome();
        enterShop(tabKey);
    }
    void openExchange() { player.tap(player.picture("CMbn_buy.png").nth(0)); }

    support::Query list() { return player.ofClass("TableView").in(player.the<ShopLayer>()); }
    /// Presses a button of the row that shows this picture.
    void buy(std::string_view icon, std::string_view captionKey = "s_buy") {
        const auto offer = player.picture("store-bnBG.png").with(player.picture(icon));
        player.scrollTo(player.picture(icon), list());
        player.tap(player.scrollTo(player.text(captionKey).in(offer), list()));
    }
    /// Buys in the store, and waits until the poll has seen the outcome.
    void pay(std::string_view icon = "store-pack-1.png") {
        buy(icon);
        player.wait(0.3);
    }

    /// Waits for the reveal's buttons, and closes what a rare card opens over them.
    void watchReveal() {
        player.untilText("Msg_jxgm");
        if (!player.sees<CardInfo>()) return;
        player.wait(1);
        player.tap({20, 320});
        player.until<ShowCard>().RemoveWeiBoViewLayer();
    }
    void leaveReveal() {
        player.tap(player.text("L_back").in(player.the<ShowCard>()));
        player.untilGone(player.the<ShowCard>());
    }
    /// The next draw brings these catalogue cards, under the instance ids 9000, 9001...
    void rigDraw(const std::vector<int>& kinds) {
        Json cards = Json::array();
        for (const int kind : kinds) {
            cards.push(Json::object({{"id", std::to_string(nextCardId_++)}, {"list_id", std::to_string(kind)}}));
        }
        const Json reply =
            Json::object({{"result", "2"}, {"gold", "25000"}, {"gems", "100"}, {"ticket", "0"}, {"card", cards}});
        realm.answerNext("buyCard_.php", reply.dump());
    }

private:
    int nextCardId_ = 9000;
};

inline std::string resultOnly(int code) { return format(R"({{"result":"{}"}})", code); }

}  // namespace game
