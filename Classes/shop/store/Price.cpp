/*
 * Reads an offer's currency and amount, compares them with the hero's balances, and supplies the
 * picture and the question that go with them.
 */
#include "Classes/shop/store/Price.h"

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "Classes/foundation/ui/CommaNumber.h"

namespace game {

Price Price::of(const Json& offer) {
    const std::string code = offer["isgold"].toString();
    Price price{.amount = offer["price"].toInt()};
    // A code other than 0, 1 or 2 leaves the currency Unknown, and isAffordable then refuses at
    // whatever amount.
    if (code == "0") price.currency = Currency::Gold;
    if (code == "1") price.currency = Currency::Gems;
    if (code == "2") price.currency = Currency::Tickets;
    return price;
}

bool Price::isAffordable() const {
    switch (currency) {
        case Currency::Gold: return hero().gold >= amount;
        case Currency::Gems: return hero().gems >= amount;
        case Currency::Tickets: return hero().tickets >= amount;
        case Currency::Unknown: break;
    }
    return false;
}

const char* Price::currencyPicture() const {
    if (currency == Currency::Gold) return "store-coins.png";
    return currency == Currency::Tickets ? "store-ticket.png" : "store-gem.png";
}

std::string Price::confirmation() const {
    // Gold would get the gems wording here, so the shop sends gold purchases off without asking.
    return text("P_buyTIps") + CommaNumber::addCommaToNumber(amount) +
           text(currency == Currency::Tickets ? "Msg_yxqgm" : "Msg_bsgm");
}

}  // namespace game
