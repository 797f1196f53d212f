#include "realm/Subsystems.h"
#include "realm/shop/Store.h"

namespace realm {

void installShop(Rules& rules) {
    installRecharge(rules);
    installDraws(rules);
    installMall(rules);
    installGoldExchange(rules);
}

}  // namespace realm
