// The card-draw tab, and the tutorial's guided first draw.
#include "Classes/hub/bar/SceneFrameViewLayer.h"
#include "Classes/hub/tutorial/HelpLayer.h"
#include "Classes/hub/tutorial/TutorialDue.h"
#include "Classes/shop/common/ShopButtons.h"
#include "Classes/shop/store/Price.h"
#include "Classes/shop/store/Refusals.h"
#include "Classes/shop/store/ShopLayer.h"
#include "engine/widgets/TableView.h"

namespace game {
namespace {

constexpr ReplyRules kDrawRules{.notLoggedIn = kTellThenLeave.notLoggedIn,
                                .sessionEnded = kTellThenLeave.sessionEnded,
                                .retryOnServerFailure = false,
                                .retryWhenEmpty = false,
                                .refreshAwards = true};

/// Null for a code that does not mean that the list is out of date.
const char* refusalKey(int code) {
    switch (code) {
        case refusal::kTooLittleGold: return "Msg_jbbzxsjs";
        case refusal::kTooFewGems: return "Msg_bsbzxsjs";
        case refusal::kTooFewTickets: return "Msg_ysjbz";
        case refusal::kWithdrawn: return "Msg_spxj";
        default: return nullptr;
    }
}

}  // namespace

void ShopLayer::initShowGetCardData() {
    const auto listed = [this](const Reply& reply) {
        if (showListed(Shop_Action::CardDraw, reply) && !reply["array"].empty()) {
            startGuide();
        } else {
            liftGuide();
        }
    };
    post(endpoint::kCardMallList, GenenalUpdate::getRequestData_GetGoodList(), listed, kShopRules);
}

void ShopLayer::buyCard(const Json& offer) {
    const Price price = Price::of(offer);
    const bool forGold = price.currency == Price::Currency::Gold;
    if (isGuidedDraw()) {
        if (!forGold) return;
        if (guide_) guide_->remove();
    }
    if (!canPay(price)) return liftGuide();
    if (forGold) return sendDraw({offer});
    confirmDraw(price, {offer});
}

void ShopLayer::buyCard_Ten(const Json& offer) {
    if (isGuidedDraw()) return;
    playButtonSound();
    if (hero().vipLevel == 0) return offerRecharge(text("Msg_vipkf"), "Msg_cwvip", "L_define");
    const Price price{Price::Currency::Gems, offer["price_ten"].toInt()};
    if (canPay(price)) confirmDraw(price, {.offer = offer, .ten = true});
}

void ShopLayer::confirmDraw(Price price, const Draw& draw) {
    ask({.message = price.confirmation() + draw.offer["name"].toString(), .yes = [this, draw] { sendDraw(draw); }});
}

void ShopLayer::sendDraw(const Draw& draw) {
    lastDraw_ = draw;
    post(endpoint::kBuyCard,
         GenenalUpdate::getRequestData_BuyCardGoods(draw.offer["class"].toString(), draw.ten ? "1" : "0"),
         &ShopLayer::UpdateBuyCardGoodsComplete, kDrawRules);
}

void ShopLayer::UpdateBuyCardGoodsComplete(const Reply& reply) {
    if (reply.succeeded()) takeOverBalances(reply);
    if (!reply.isEmpty()) refreshGems();
    if (reply.succeeded() && !reply["card"].items().empty()) return reveal(reply["card"]);

    // A reveal that waits for more cards has no buttons.
    if (reveal_) removeShowCard();
    if (reply.isEmpty()) return reply.offerRetry();
    liftGuide();
    if (!reply.succeeded()) refuseDraw(reply);
}

void ShopLayer::reveal(const Json& cards) {
    std::vector<std::string> ids;
    for (const Json& card : cards.items()) {
        ids.push_back(card["id"].toString());
        hero().collectCard(ids.back(), card["list_id"].toString(), true);
    }
    if (reveal_) return reveal_->shownewCard(ids, false);
    reveal_ = add(ShowCard::create(), kCoverZ);
    refreshBar();
    reveal_->initWithDelegate(this, ids);
}

void ShopLayer::refuseDraw(const Reply& reply) {
    const char* key = refusalKey(reply.code());
    if (!key) return tell(text("Msg_gmsb") + "\n" + reply.unknownCodeMessage());
    tell(text(key));
    switchTab(Shop_Action::CardDraw);
}

void ShopLayer::removeShowCard() {
    dismiss(reveal_);
    refreshBar();
    if (!guide_) return;
    tutorial::mark(tutorial::kCardDraw);
    if (!bar_) return;
    bar_->refreshTouch(false, 1);
    guide_->helpAnimation(bar_->getBtnPoint(0), true);
}

void ShopLayer::BuyAnotherOne() {
    // Also after a ten-draw only the single price is checked here; the server checks the rest.
    const Price price = Price::of(lastDraw_.offer);
    // The reveal has already let its cards vanish and dropped its buttons, so it closes also when the price is in a
    // currency that the game does not know and nothing is drawn: kept, it would leave the shop without its bar.
    if (!price.isAffordable()) removeShowCard();
    if (canPay(price)) sendDraw(lastDraw_);
}

// The guided draw

bool ShopLayer::isGuidedDraw() const { return tutorial::isFirstDrawDue() && !guideLifted_; }

void ShopLayer::startGuide() {
    if (!guide_ || !isGuidedDraw()) return;
    guide_->addHelp(text("addHelpBuyCard"), HelpStyle::PointAtShop, nullptr);
    if (bar_) bar_->refreshTouch(true, 0);
    list_->setDragLocked(true);
    vipButton_->setEnabled(false);
    for (const auto& [tab, item] : tabButtons_) item->setEnabled(false);
}

void ShopLayer::liftGuide() {
    if (!guide_ || !isGuidedDraw()) return;
    guideLifted_ = true;
    guide_->remove();
    if (bar_) bar_->refreshTouch(false, 0);
    if (list_) list_->setDragLocked(false);
    setMenuItemEnable(tab_);
}

}  // namespace game
