#include "realm/Subsystems.h"
#include "realm/shop/Awards.h"
#include "realm/shop/Store.h"

namespace realm {

void installShop(Rules& rules) {
    installRecharge(rules);
    installDraws(rules);
    installMall(rules);
    installGoldExchange(rules);
    installAwards(rules);
    installActivities(rules);
}

}  // namespace realm
