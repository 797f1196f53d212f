/*
 * Lays out one row of the shop's list for a recharge product, a card draw or the mall's goods. The
 * three fill functions share helpers for the icon, the name, the description and the priced
 * button, and place everything by fractions of the row's size. Each adds its own menu to the row
 * and moves the given callbacks into its buttons. Nothing is kept between calls, so a row can be
 * filled again from its offer at any time.
 */
#include "Classes/shop/store/ShopRows.h"

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/ui/CommaNumber.h"
#include "Classes/shop/common/ShopButtons.h"
#include "Classes/shop/store/Price.h"

namespace game::shopRows {
namespace {

using CommaNumber::addCommaToNumber;

constexpr Colour kCaptionColour{27, 16, 2};
constexpr Point kIconPlace{0.1, 0.49};
constexpr std::string_view kMonthlyCardClass = "2";

/// German and Russian words are longer.
FontSize sizeFor(double usual, double longWords) {
    return language() == Language::German || language() == Language::Russian ? longWords : usual;
}

void addIcon(Node& row, const Json& picture) {
    row.add(sprite(picture.toString())).atFraction(kIconPlace.x, kIconPlace.y);
}

void addName(Node& row, const Json& offer, double size) {
    // In German and Russian the name has size 20 whatever size is passed; elsewhere a passed 26 or
    // 28 counts.
    const auto name = label(offer["name"].toString(), sizeFor(size, 20), colour::darkYellow, "Helvetica-Bold");
    row.add(boxed(name, {0.3f * row.width(), 0}, Align::Left)).anchor(0, 0.5f).atFraction(0.2f, 0.69f);
}

void addDescription(Node& row, std::string description, float heightShare) {
    // The box is centred at 0.69 of the row's height. A share of 0.4 covers 0.49 to 0.89, which
    // leaves the lower part to the buttons and the second text.
    const Size box{0.5f * row.width(), heightShare * row.height()};
    row.add(boxed(label(std::move(description), {18, 16}, colour::gray), box, Align::Right, VerticalAlign::Centre))
        .anchor(1, 0.5f)
        .atFraction(0.95f, 0.69f);
}

/// Writes the currency, the amount and a caption on a "store-BUYbn.png" button.
Ptr<MenuItem> withPrice(Ptr<MenuItem> item, Price price, const char* captionKey, FontSize captionSize) {
    // The parts are kept apart by fractions of this width: the amount may fill 0.19 to 0.49, to
    // the right of the currency picture, and the caption 0.54 to 0.96. Widening one means
    // narrowing another.
    const float width = item->width();
    item->add(sprite(price.currencyPicture()), 1).atFraction(0.1f, 0.5f);
    item->add(fitted(boldLabel(addCommaToNumber(price.amount), 20), 0.3f * width), 1)
        .anchor(1, 0.5f)
        .atFraction(0.49f, 0.5f);
    item->add(fitted(boldLabel(text(captionKey), captionSize, kCaptionColour), 0.42f * width), 1)
        .atFraction(0.75f, 0.5f);
    return item;
}

std::string gemsDescription(const Json& product) {
    std::string description = text("Msg_gmkhd") + addCommaToNumber(product["gemnum"].toString()) + text("P_gems");
    const std::string bonus = product["free"].toString();
    // A bonus of "0" is left out altogether; "100" adds a second part with its own amount.
    if (bonus != "0") description += text("Msg_zs") + addCommaToNumber(bonus) + text("P_gems_more");
    return description;
}

std::string daysLeft(const Json& product) {
    // Russian picks the word for days by their number; the other languages use one text for all
    // numbers.
    const char* unitKey = language() == Language::Russian ? russianDaysKey(product["day"].toInt()) : "Msg_yksyd";
    return text("Msg_yksy") + product["day"].toString() + text(unitKey);
}

}  // namespace

// Also used by ShopLayer, which puts it on the Recharge tab while the hero's VIP level is 0. The
// rows go by firstPurchase instead.
Ptr<Sprite> doubleGemsBadge() {
    auto badge = sprite("store-double.png");
    addCaption(*badge, boldLabel(text("S_scsb"), 26, colour::darkYellow));
    return badge;
}

void fillRecharge(Node& row, const Json& product, Callback buy) {
    const bool monthly = product["class"].toString() == kMonthlyCardClass;
    // The badge and the monthly card's days left share the lower left of the row. The two
    // conditions exclude each other, so they do not overlap.
    if (hero().firstPurchase && !monthly) row.add(doubleGemsBadge()).atFraction(0.37f, 0.3f);
    addIcon(row, product["pic"]);
    addName(row, product, 26);
    addDescription(row, monthly ? text("Msg_yk") : gemsDescription(product), 0.5f);
    if (monthly) row.add(boldLabel(daysLeft(product), 24)).anchor(0, 0.5f).atFraction(0.2f, 0.3f);

    MenuItem& item = *addMenu(row).add(button("store-BUYbn-long.png", std::move(buy))).atFraction(0.79f, 0.3f);
    // This is real money, for which Price has no currency, so the amount is written straight from
    // the product's text.
    item.add(boldLabel("￥" + addCommaToNumber(product["price"].toString()), 20), 1)
        .anchor(1, 0.5f)
        .atFraction(0.55f, 0.5f);
    item.add(fitted(boldLabel(text("s_buy"), sizeFor(26, 18), kCaptionColour), 0.35f * item.width()), 1)
        .atFraction(0.8f, 0.5f);
}

void fillDraw(Node& row, const Json& offer, Callback drawOne, Callback drawTen) {
    addIcon(row, offer["icon"]);
    addName(row, offer, 26);
    addDescription(row, offer["des"].toString(), 0.5f);

    const Price price = Price::of(offer);
    // A ten-draw price of "0" means that the offer has none, and the row then gets the single
    // button alone.
    const bool hasTenDraw = offer["price_ten"].toString() != "0";
    const FontSize captionSize = hasTenDraw ? FontSize(22, 18) : sizeFor(22, 18);
    Menu& menu = addMenu(row);
    const MenuItem& single =
        *menu.add(withPrice(button("store-BUYbn.png", std::move(drawOne)), price, "s_buy", captionSize))
             .atFraction(0.82f, 0.3f);
    if (!hasTenDraw) return;
    const Price tenPrice{price.currency, offer["price_ten"].toInt()};
    // The button is silent because buyCard_Ten plays the sound itself, after it has turned away
    // presses during the guided draw. The place is reckoned from the single button: in a row 600
    // wide that one is at 492, and with a width of 150 the ten-draw goes to 492 - 150 - 18 = 324.
    menu.add(withPrice(silentButton("store-BUYbn.png", std::move(drawTen)), tenPrice, "Msg_vipBuy", 22))
        .at(single.x() - single.width() - 0.03f * row.width(), single.y());
}

void fillGoods(Node& row, const Json& goods, Callback buy, Callback showCard) {
    Menu& menu = addMenu(row);
    // Goods that can be touched and name a card get a card button in the icon's place, which opens
    // the card. A list id of "0" names no card, so the plain picture is used.
    if (goods["touch"].asBool() && goods["list_id"].toString() != "0") {
        menu.add(smallCardButton(goods["list_id"].toInt(), std::move(showCard))).atFraction(kIconPlace.x, kIconPlace.y);
    } else {
        addIcon(row, goods["icon"]);
    }
    addName(row, goods, 28);
    addDescription(row, goods["des"].toString(), 0.4f);
    menu.add(withPrice(button("store-BUYbn.png", std::move(buy)), Price::of(goods), "s_buy", sizeFor(22, 18)))
        .atFraction(0.82f, 0.3f);
    // The second text takes 0.2 to 0.6 of the row's width, to the left of the buy button, and 0.1
    // to 0.5 of its height, just under the name.
    const Size box{0.4f * row.width(), 0.4f * row.height()};
    row.add(boxed(boldLabel(goods["des_2"].toString(), 16), box, Align::Left, VerticalAlign::Centre))
        .anchor(0, 0.5f)
        .atFraction(0.2f, 0.3f);
}

}  // namespace game::shopRows
