// Gems for money. The receipts are the test store's, which anybody can make: see host/common/TestStore.h.
#include <algorithm>

#include "realm/core/Request.h"
#include "realm/core/Rules.h"
#include "realm/core/Secrets.h"
#include "realm/core/World.h"
#include "realm/model/Player.h"
#include "realm/model/Wire.h"
#include "realm/shop/Store.h"

namespace realm {
namespace {

constexpr int kVerified = 0;
constexpr int kBadReceipt = 5;
constexpr int kSomebodyElses = 6;

constexpr int kMonthlyDays = 30;
constexpr int kMonthlyGemsPerDay = 50;
// Days since 1970.
constexpr const char* kMonthlyLastDay = "shop.monthlyLastDay";
constexpr const char* kMonthlyPaidDay = "shop.monthlyPaidDay";

struct Product {
    std::string_view id;
    std::string_view picture;
    /// In yuan, each of which is a VIP point.
    int price;
    int gems;
    int bonus;
    Phrase name;

    bool isMonthly() const { return id == "monthly"; }
};

// clang-format off
constexpr Product kProducts[] = {
    {"monthly",   "store-month.png",  30,  300,   0,    {"Month Pass", "Monatskarte", "Абонемент", "月卡", "月卡"}},
    {"gems.60",   "store-pack-1.png", 6,   60,    0,    {"Handful", "Handvoll", "Горсть", "一把宝石", "一把寶石"}},
    {"gems.300",  "store-pack-2.png", 30,  300,   15,   {"Pouch", "Beutel", "Мешочек", "一袋宝石", "一袋寶石"}},
    {"gems.980",  "store-pack-3.png", 98,  980,   80,   {"Casket", "Schatulle", "Шкатулка", "一盒宝石", "一盒寶石"}},
    {"gems.1980", "store-pack-4.png", 198, 1980,  220,  {"Chest", "Truhe", "Сундук", "一箱宝石", "一箱寶石"}},
    {"gems.6480", "store-pack-5.png", 648, 6480,  1000, {"Hoard", "Hort", "Клад", "宝石宝库", "寶石寶庫"}},
};
// clang-format on

std::int64_t monthlyDaysLeft(Player& player) {
    return std::max<std::int64_t>(0, player.counter(kMonthlyLastDay) - player.world.today());
}

/// Also for the days on which the player stayed away.
void payMonthlyGems(Player& player) {
    const std::int64_t through = std::min(player.world.today(), player.counter(kMonthlyLastDay));
    std::int64_t& paid = player.counter(kMonthlyPaidDay);
    if (through <= paid) return;
    player.earn(Currency::Gems, (through - paid) * kMonthlyGemsPerDay);
    paid = through;
}

Reply products(Player& player) {
    return Reply::list(kProducts, [&player](const Product& product) {
        return Reply{{"class", product.isMonthly() ? 2 : 1},
                     {"product_id", product.id},
                     {"pic", product.picture},
                     {"name", product.name.in(player.language)},
                     {"gemnum", product.gems},
                     {"free", product.bonus},
                     {"price", product.price},
                     {"day", product.isMonthly() ? monthlyDaysLeft(player) : 0}};
    });
}

void credit(Player& player, const Product& product) {
    int gems = product.gems + product.bonus;
    if (product.isMonthly()) {
        payMonthlyGems(player);
        player.counter(kMonthlyLastDay) = player.world.today() + monthlyDaysLeft(player) + kMonthlyDays;
        player.counter(kMonthlyPaidDay) = player.world.today();
    } else if (player.timesEver(Event::GemsBought) == 0) {
        gems += product.gems;
    }
    player.earn(Currency::Gems, gems);
    player.vipPoints += product.price;
    player.report(Event::GemsBought, {.amount = gems});
}

/// A receipt that has been credited is verified again without paying again: its first reply may have been lost.
Reply verify(Request& request) {
    Player& player = request.player();
    const auto purchase =
        engine::Json::parse(fromBase64(request.text("receipt")).value_or("")).value_or(engine::Json());
    const std::string& order = purchase["orderId"].asString();
    const auto* product = std::ranges::find(kProducts, purchase["productId"].asString(), &Product::id);
    require(!order.empty() && product != std::end(kProducts), kBadReceipt);
    // A client keeps no signature with a pending receipt, and sends "1" in its place.
    require(request.text("sig") == "1" || fromBase64(request.text("sig")) == "test-store:" + order, kBadReceipt);

    Database& db = request.world.db;
    if (const auto known = db.row("SELECT player FROM store_orders WHERE id = ?", {order})) {
        require(known->number("player") == player.id, kSomebodyElses);
    } else {
        db.run("INSERT INTO store_orders (id, player, product) VALUES (?, ?, ?)", {order, player.id, product->id});
        credit(player, *product);
    }

    const engine::Json profile = wire::profile(player, request.origin).json();
    const engine::Json& hero = profile["heroinfo"];
    return answer(kVerified, {{"gem", hero["gems"]},
                              {"Vlevel", hero["viplevel"]},
                              {"curExp", hero["vipCurExp"]},
                              {"needExp", hero["vipNeedExp"]},
                              {"times", hero["staminaTimes"]},
                              {"task", profile["task"]},
                              {"tower", profile["tower"]},
                              {"first", profile["first"]},
                              {"info", products(player)}});
}

}  // namespace

void installRecharge(Rules& rules) {
    rules.schema(
        "CREATE TABLE IF NOT EXISTS store_orders (id TEXT PRIMARY KEY, player INTEGER NOT NULL, product TEXT NOT "
        "NULL)");
    rules.endpoint("iapproduct.php", [](Request& request) { return ok({{"info", products(request.player())}}); });
    rules.endpoint("iapverify_GooglePlay.php", verify);
    rules.on(Event::LoggedIn, [](Player& player, const Happening&) { payMonthlyGems(player); });
}

}  // namespace realm
