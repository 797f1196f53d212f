// The mall tab: stamina, cards, equipment and other goods.
#include "Classes/cards/detail/CardInfo.h"
#include "Classes/hub/tutorial/HelpLayer.h"
#include "Classes/shop/store/Price.h"
#include "Classes/shop/store/Refusals.h"
#include "Classes/shop/store/ShopLayer.h"

namespace game {
namespace {

constexpr std::string_view kStaminaClass = "6";
constexpr int kTopVipLevel = 10;

/// Stamina may be bought only so often in a day, unless it is a VIP offer.
bool isRationed(const Json& goods) { return goods["class"].toString() == kStaminaClass && !goods["vip"].asBool(); }

// With 5 purchases allowed and 3 already made, 2 are left. The result can be zero or less, so
// compare it with <= 0.
int purchasesLeft(const Json& goods) { return hero().staminaTimes - goods["times"].toInt(); }

/// Null for a code that comes without a fresh list.
const char* refusalKey(int code) {
    // kStaminaLimit is absent because UpdateBuyMallGoodsComplete deals with it before it asks for
    // a key.
    switch (code) {
        case refusal::kTooLittleGold: return "Msg_jbbzgmsb";
        case refusal::kTooFewGems: return "Msg_bsbzgmsb";
        case refusal::kTooFewTickets: return "Msg_yxjbzgmsb";
        case refusal::kWithdrawn: return "Msg_spxj";
        default: return nullptr;
    }
}

}  // namespace

void ShopLayer::initShowMallData() {
    post(
        endpoint::kMallList, GenenalUpdate::getRequestData_GetMallVipList(),
        [this](const Reply& reply) { showListed(Shop_Action::Mall, reply); }, kShopRules);
}

void ShopLayer::showVIPCard(const Json& goods) {
    const std::string listId = goods["list_id"].toString();
    // The card is made just for display and is not added to the hero's collection. Goods without a
    // list id open nothing.
    if (!listId.empty()) CardInfo::open(*this, *make<Card>(listId), kCardPopupZ);
}

void ShopLayer::buyGoods(const Json& goods) {
    // The limit is checked before the price, so a player who has used up the day's purchases is
    // not first sent to recharge for them.
    if (isRationed(goods) && purchasesLeft(goods) <= 0) return showStaminaLimit();
    const Price price = Price::of(goods);
    // Free goods skip canPay, which would refuse an unknown currency even at an amount of 0.
    if (price.amount < 1) return sendPurchase(goods);
    if (!canPay(price)) return;
    if (price.currency == Price::Currency::Gold) return sendPurchase(goods);

    const bool forGems = price.currency == Price::Currency::Gems;
    std::string what = goods["name"].toString();
    if (forGems && isRationed(goods)) {
        // Rationed stamina also names its quantity and the purchases left before this one: a num
        // of 50, with 5 allowed and 3 made, puts 50 and 2 into the question.
        what = goods["num"].toString() + text("Msg_empt") + what + text("Msg_jtgm") +
               std::to_string(purchasesLeft(goods)) + text("Meg_times");
    }
    ask({.message = price.confirmation() + what,
         .yes = [this, goods] { sendPurchase(goods); },
         .yesKey = forGems ? "s_buy" : "L_define"});
}

void ShopLayer::sendPurchase(const Json& goods) {
    // The server is told the class and the VIP flag only; the price shown in the row is not sent.
    post(endpoint::kBuyMallGoods,
         GenenalUpdate::getRequestData_BuyMallGoods(goods["class"].toString(), goods["vip"].asBool() ? "1" : "0"),
         &ShopLayer::UpdateBuyMallGoodsComplete, kShopRules);
}

void ShopLayer::UpdateBuyMallGoodsComplete(const Reply& reply) {
    if (reply.succeeded()) {
        receiveGoods(reply);
    } else if (reply.code() == refusal::kStaminaLimit) {
        // The fresh list goes in before the message, so that the rows behind the box already carry
        // the new "times" for the next check.
        initTableView(Shop_Action::Mall, reply["mall"]);
        showStaminaLimit();
    } else if (const char* key = refusalKey(reply.code())) {
        initTableView(Shop_Action::Mall, reply["mall"]);
        tell(text(key));
    } else {
        tell(text("Msg_gmsb1"));
    }
    // Runs after success and refusal alike, since takeOverBalances leaves the gems on the bar
    // untouched.
    refreshGems();
}

void ShopLayer::receiveGoods(const Reply& reply) {
    Hero& player = hero();
    // Stamina is set before takeOverBalances, because that call redraws the stamina label; the
    // other way round the label would show the old amount.
    player.stamina = reply["stamina"].toInt();
    player.stones = reply["stone"].toInt();
    player.friendGifts = reply["gift"].toInt();
    takeOverBalances(reply);
    refreshTableView(Shop_Action::Mall, reply["mall"]);

    // All cards are collected, but just the last is opened: of three, the third. Without a card
    // the player gets a plain message instead.
    Card* lastCard = nullptr;
    for (const Json& card : reply["card"].items()) {
        lastCard = player.collectCard(card["id"].toString(), card["list_id"].toString(), true);
    }
    for (const Json& piece : reply["eq"].items()) {
        player.equipment.emplace_back(make<Equipment>(piece["eq_id"].toString()))->id = piece["id"].toString();
    }
    if (guide_) guide_->remove();
    if (lastCard) {
        CardInfo::open(*this, *lastCard, kCardPopupZ);
    } else {
        tell(text("Msg_gmcg"));
    }
}

void ShopLayer::showStaminaLimit() {
    std::string message = text("Msg_xdlsx");
    // Below level 10 two more texts follow; from 10 on the first stands alone. The box offers the
    // Recharge tab in both cases.
    if (hero().vipLevel < kTopVipLevel) message += text("S_zcz") + text("Msg_gmxdl");
    offerRecharge(message, "L_moeny", "L_define");
}

}  // namespace game
