/*
 * Builds the shop's screen around a single list view that shows the open tab's offers. Opening a
 * tab sends its request; the reply's list is kept per tab and a new view is made for it. Each row
 * binds its offer to the buying methods, and canPay compares a price with the hero's balances.
 * Those balances are the shared state: replies overwrite them, and the plates are redrawn from
 * them. The frame bar, the guide, the VIP pages and the reveal are held weakly, so check each
 * before use.
 */
#include "Classes/shop/store/ShopLayer.h"

#include "Classes/foundation/ui/CommaNumber.h"
#include "Classes/foundation/ui/EdgeFade.h"
#include "Classes/foundation/ui/TopBar.h"
#include "Classes/hub/bar/SceneFrameViewLayer.h"
#include "Classes/hub/tutorial/HelpLayer.h"
#include "Classes/shop/common/ShopButtons.h"
#include "Classes/shop/store/Price.h"
#include "Classes/shop/store/ShopRows.h"
#include "engine/widgets/TableView.h"

namespace game {
namespace {

constexpr const char* kRowPicture = "store-bnBG.png";

struct Tab {
    Shop_Action action;
    const char* captionKey;
    /// Counted from the middle one.
    float column;
};
constexpr Tab kTabs[] = {
    {Shop_Action::Recharge, "L_moeny", -1},
    {Shop_Action::Mall, "S_sc", 1},
    {Shop_Action::CardDraw, "L_ck", 0},
};

}  // namespace

Ptr<ShopLayer> ShopLayer::create() { return make<ShopLayer>(); }

ShopLayer::ShopLayer() : Screen(kCoverZ) {
    add(sprite("PUB-Bg3.png")).at(windowSize().centre()).scale(PointConversion::iPadScale());
}

ShopLayer::~ShopLayer() = default;

void ShopLayer::setHelpLayer(HelpLayer* overlay) { guide_ = overlay; }

void ShopLayer::initWithFirstAction(Shop_Action tab, SceneFrameViewLayer* bar) {
    bar_ = bar;
    if (bar_) bar_->setGemButtonEnabled(false);
    // This comes before openTab, which enables and disables the buttons made here. The list is
    // later measured from the middle one as well.
    addButtons();
    openTab(tab);
    showGoldAndStamina();
    refreshGoldAndStamina();
}

void ShopLayer::addButtons() {
    Menu& menu = addMenu(*this, 1);
    vipButton_ = menu.add(make<VipButton>(VipButton::kInShop, [this] { showVIPPrivilege(); }));
    for (const Tab& tab : kTabs) {
        const auto item = make<MenuItem>(sprite("store-bn.png"), tinted("store-bn.png"), sprite("VIP-BN-off.png"),
                                         [this, action = tab.action] { switchTab(action); });
        // One button's width plus a gap. With a button 100 wide and a unit width of 50 the pitch
        // is 110, so Recharge sits 110 to the left of CardDraw and Mall 110 to the right.
        const float pitch = item->width() + 0.2f * unit().width;
        menu.add(item).at(visible().at(0.48f, 1) + Point(tab.column * pitch, -1.5f * item->height()));
        addCaption(*item, boldLabel(text(tab.captionKey), {28, 18}, colour::gray)).atFraction(0.5f, 0.6f);
        tabButtons_[tab.action] = item.get();
    }
    if (hero().vipLevel == 0) {
        tabButtons_[Shop_Action::Recharge]->add(shopRows::doubleGemsBadge(), 1).atFraction(0.5f, 0.2f);
    }
}

void ShopLayer::showGoldAndStamina() {
    Sprite& strip = addTopBar(*this, 0, "CMbn-L_BG.png");
    gold_ = strip.add(make<AmountPlate>(22)).atFraction(0.2f, 0.46f);
    tickets_ = strip.add(make<AmountPlate>(22, "Cgcards-bg.png")).atFraction(0.52f, 0.5f);
    Sprite& plate = *strip.add(sprite("vigor_bg.png")).atFraction(0.8f, 0.5f);
    const Label& cap = *plate.add(label("/150", 16, colour::brown)).anchor(1, 0.5f).atFraction(0.96f, 0.5f);
    // The amount ends where the cap begins and grows to the left: a cap 40 wide whose right edge
    // is at 100 puts the amount's right edge at 60.
    stamina_ = plate.add(label("", 22, PointConversion::getGreen())).anchor(1, 0.5f).at(cap.x() - cap.width(), cap.y());
}

void ShopLayer::refreshGoldAndStamina() {
    gold_->show(hero().gold);
    tickets_->show(hero().tickets);
    // Both kinds of stamina are shown as one number: 120 and 30 extra read as 150.
    stamina_->setText(CommaNumber::addCommaToNumber(hero().stamina + hero().extraStamina));
}

void ShopLayer::refreshBar(bool boxShown) {
    // Reads vipPages_ and reveal_, so set or dismiss them before calling. Closing a box over the
    // VIP pages leaves the bar hidden, because the pages still count.
    if (bar_) bar_->setVisible(!boxShown && !vipPages_ && !reveal_);
}

void ShopLayer::refreshGems() {
    if (bar_) bar_->refreshGems();
}

// The VIP pages

void ShopLayer::showVIPPrivilege() {
    vipPages_ = add(VipAcvityLayer::create(), kCoverZ);
    refreshBar();
    vipPages_->initVipAcvityLayer(this, false);
}

void ShopLayer::RemoveVipAcvityLayerDeletage() {
    dismiss(vipPages_);
    refreshBar();
}

void ShopLayer::getMoreGems() {
    RemoveVipAcvityLayerDeletage();
    switchTab(Shop_Action::Recharge);
}

// The tabs and their list

void ShopLayer::openTab(Shop_Action tab) {
    switch (tab) {
        case Shop_Action::Recharge: initShowRechargeData(); break;
        case Shop_Action::CardDraw: initShowGetCardData(); break;
        case Shop_Action::Mall: initShowMallData(); break;
        // Another action leaves the open tab and its buttons as they are.
        default: return;
    }
    tab_ = tab;
    setMenuItemEnable(tab);
}

void ShopLayer::switchTab(Shop_Action tab) {
    playButtonSound();
    openTab(tab);
}

void ShopLayer::setMenuItemEnable(Shop_Action openTab) {
    // This also undoes the guide's lock, which disables the VIP button and all tab buttons.
    vipButton_->setEnabled(true);
    for (const auto& [tab, item] : tabButtons_) item->setEnabled(tab != openTab);
}

void ShopLayer::initTableView(Shop_Action tab, const Json& offers) {
    // The list is stored under the tab it belongs to, but the view is built for the open one. If a
    // card-draw list arrives while the mall is open, it is kept and the mall's own rows are shown.
    offers_[tab] = offers;
    dismiss(list_);
    const Size row = pictureSize(kRowPicture);
    const MenuItem& middleTab = *tabButtons_[Shop_Action::CardDraw];
    // The view stays with the tab that it was made for: a tab whose list never arrives leaves the old rows as they are.
    TableView::Source source;
    source.cellSize = {row.width, row.height + 0.08f * unit().height};
    source.count = [this, shown = tab_] { return static_cast<int>(offers_[shown].items().size()); };
    source.fill = [this, shown = tab_](Node& cell, int index) { tableCellAtIndex(cell, shown, index); };
    // The view reaches up to the lower edge of the tab buttons, cut to a whole number: a centre at
    // 700 and a height of 81 give 659.5, hence 659.
    const Size view{row.width, std::trunc(middleTab.y() - middleTab.height() / 2)};
    list_ = add(make<TableView>(view, std::move(source))).at(middleTab.x() - view.width / 2, visible().bottom());
    EdgeFade::on(*list_, EdgeFade::kOnHall);
}

void ShopLayer::refreshTableView(Shop_Action tab, const Json& offers) {
    offers_[tab] = offers;
    // The view reads offers_ through its source, so a reload is enough. Rows of another open tab
    // are redrawn from their own list.
    if (list_) list_->reload();
}

void ShopLayer::tableCellAtIndex(Node& cell, Shop_Action tab, int index) {
    Node& row = *cell.add(sprite(kRowPicture)).anchor(0, 0);
    const Json& offer = offers_[tab][index];
    if (offer.isNull()) return;
    // A button keeps the offer that its row shows, and so buys that whatever list has come since.
    const auto on = [this, &offer](void (ShopLayer::*action)(const Json&)) {
        // The outer closure only refers to the offer and must not outlive this call; the returned
        // one holds a copy, because offers_ may be overwritten while the button exists.
        return [this, offer, action] { (this->*action)(offer); };
    };
    if (tab == Shop_Action::Recharge) {
        shopRows::fillRecharge(row, offer, on(&ShopLayer::buyGems));
    } else if (tab == Shop_Action::CardDraw) {
        shopRows::fillDraw(row, offer, on(&ShopLayer::buyCard), on(&ShopLayer::buyCard_Ten));
    } else {
        shopRows::fillGoods(row, offer, on(&ShopLayer::buyGoods), on(&ShopLayer::showVIPCard));
    }
}

// A failed reply leaves the previous rows in place. The card-draw tab uses the answer to start or
// lift the guide; the mall ignores it.
bool ShopLayer::showListed(Shop_Action tab, const Reply& reply) {
    if (reply.succeeded()) {
        initTableView(tab, reply["array"]);
    } else {
        tell(text("Msg_hqspsb"));
    }
    return reply.succeeded();
}

// Paying

void ShopLayer::takeOverBalances(const Reply& reply) {
    // These are new totals, not differences, so they are assigned. The gems stand on the frame
    // bar, which this method does not redraw: callers follow up with refreshGems.
    hero().gold = reply["gold"].toInt();
    hero().gems = reply["gems"].toInt();
    hero().tickets = reply["ticket"].toInt();
    refreshGoldAndStamina();
}

bool ShopLayer::canPay(Price price) {
    if (price.isAffordable()) return true;
    switch (price.currency) {
        case Price::Currency::Gold: tell(text("Msg_jbbz")); break;
        case Price::Currency::Gems: offerRecharge(text("s_TipsGem"), "L_define", "L_qx"); break;
        case Price::Currency::Tickets: tell(text("Msg_yxqbz")); break;
        // There is no balance to name, so this refusal is silent.
        case Price::Currency::Unknown: break;
    }
    return false;
}

void ShopLayer::offerRecharge(const std::string& message, const char* yesKey, const char* noKey) {
    // Lack of gems, a missing VIP level and the stamina limit all end here, each with its own
    // button texts; yes always leads to the Recharge tab.
    ask({.message = message, .yes = [this] { switchTab(Shop_Action::Recharge); }, .yesKey = yesKey, .noKey = noKey});
}

}  // namespace game
