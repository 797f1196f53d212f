// Random cards for gold, gems or tickets.
#include <algorithm>

#include "realm/core/Request.h"
#include "realm/core/Rules.h"
#include "realm/core/World.h"
#include "realm/shop/Price.h"
#include "realm/shop/Store.h"

namespace realm {
namespace {

using shop::Price;

constexpr int kTenDraw = 10;
/// The tutorial's draw should be worth a place in the deck.
constexpr int kFirstDrawStars = 3;
constexpr int kTenDrawStars = 4;

// One row of the shop. The odds must add up to 100, as rollStars walks through them until a roll
// of up to 100 is used up.
struct Draw {
    int id;
    Price price;
    /// In gems; 0 without a ten-draw.
    int tenPrice;
    // How many cards a single purchase gives; a ten-draw ignores it and gives kTenDraw.
    int cards;
    bool experienceCards;
    /// In percent, for one to five stars.
    std::array<int, 5> odds;
    std::string_view icon;
    Phrase name;
    Phrase description;
};

// The tutorial's hand points at the second row, so that is the one for gold.
// clang-format off
constexpr Draw kDraws[] = {
    {1, {Currency::Gems, 100}, 900, 1, false, {0, 0, 78, 19, 3}, "store-draw-gems.png",
     {"Royal Call", "Königsruf", "Зов короля", "王者召唤", "王者召喚"},
     {"A card of 3 to 5 stars.\nTen hold one of 4 or more.", "Eine Karte mit 3 bis 5 Sternen.\nBei zehn eine ab 4 Sternen.",
      "Карта от 3 до 5 звёзд.\nВ десятке есть карта от 4 звёзд.", "获得一张3至5星卡牌\n十连必得4星以上", "獲得一張3至5星卡牌\n十連必得4星以上"}},
    {2, {Currency::Gold, 5000}, 0, 1, false, {55, 35, 10, 0, 0}, "store-draw-gold.png",
     {"Muster", "Musterung", "Ополчение", "金币招募", "金幣招募"},
     {"A card of 1 to 3 stars.", "Eine Karte mit 1 bis 3 Sternen.", "Карта от 1 до 3 звёзд.", "获得一张1至3星卡牌", "獲得一張1至3星卡牌"}},
    {3, {Currency::Tickets, 1}, 0, 1, false, {0, 0, 78, 19, 3}, "store-draw-ticket.png",
     {"Hero's Writ", "Heldenbrief", "Грамота героя", "英雄券", "英雄券"},
     {"A card of 3 to 5 stars.", "Eine Karte mit 3 bis 5 Sternen.", "Карта от 3 до 5 звёзд.", "获得一张3至5星卡牌", "獲得一張3至5星卡牌"}},
    {4, {Currency::Gems, 40}, 0, 3, true, {0, 60, 30, 9, 1}, "store-draw-lore.png",
     {"Library", "Bibliothek", "Библиотека", "学识书库", "學識書庫"},
     {"Three experience cards.", "Drei Erfahrungskarten.", "Три карты опыта.", "获得三张经验卡", "獲得三張經驗卡"}},
};
// clang-format on

int rollStars(World& world, const Draw& draw) {
    // Takes the odds off the roll until nothing is left. With {55, 35, 10, 0, 0}, a roll of 60
    // leaves 5 after one star and falls below zero at two, so it gives 2 stars. If the odds fell
    // short of the roll, at() would throw.
    int roll = world.random.between(1, 100);
    int stars = 0;
    while (roll > 0) roll -= draw.odds.at(stars++);
    return stars;
}

Reply listDraws(Request& request) {
    const auto describe = [lan = request.player().language](const Draw& draw) {
        return draw.price.describe().merge({{"class", draw.id},
                                            {"icon", draw.icon},
                                            {"name", draw.name.in(lan)},
                                            {"des", draw.description.in(lan)},
                                            {"price_ten", draw.tenPrice}});
    };
    return ok({{"array", Reply::list(kDraws, describe)}});
}

Reply buyCards(Request& request) {
    World& world = request.world;
    Player& player = request.player();
    const Draw* draw = std::ranges::find(kDraws, request.integer("class"), &Draw::id);
    require(draw != std::end(kDraws), shop::kWithdrawn);
    const bool ten = request.integer("ten", 0, 1) == 1;
    // Ten at once needs a VIP level of at least 1 and a draw with a price for ten, which only the
    // first row has.
    require(!ten || (draw->tenPrice > 0 && player.vipLevel() > 0));
    // The price for ten is in gems whatever currency the draw itself takes. For the first row it
    // is 900, against 1000 for ten single draws.
    const Price price = ten ? Price{Currency::Gems, draw->tenPrice} : draw->price;
    // Paid before anything is rolled, so a player who is short gets the code for that currency and
    // no cards.
    player.spend(price.currency, price.amount, price.codeWhenShort());

    // The best come first, since the reveal shows five cards at most.
    std::vector<int> grades(ten ? kTenDraw : draw->cards);
    std::ranges::generate(grades, [&] { return rollStars(world, *draw); });
    // Puts the best grade at the front, the only one the two minimums below may raise. Raising it
    // keeps the order intact.
    std::ranges::sort(grades, std::greater());
    // Must be read before the draw is reported at the end, which makes the count more than zero. A
    // first roll of 1 star becomes 3, while a 4 stays as it is.
    if (player.timesEver(Event::CardDrawn) == 0) grades.front() = std::max(grades.front(), kFirstDrawStars);
    // Ten rolls whose best is 3 stars get one 4 in its place; a 5 is left alone.
    if (ten) grades.front() = std::max(grades.front(), kTenDrawStars);

    std::vector<Card> cards;
    for (const int stars : grades) {
        // The grade picks the pool, so experience cards and fighters never mix within one
        // purchase.
        const auto pool =
            draw->experienceCards ? world.catalogue.experienceCards(stars) : world.catalogue.fighters(stars);
        cards.push_back(player.addCard(world.pick(pool)));
    }
    // Reported once for the whole purchase, with the number of cards as the amount.
    player.report(Event::CardDrawn, {.amount = std::ssize(cards)});
    return shop::purchaseReply(player, cards);
}

}  // namespace

void installDraws(Rules& rules) {
    rules.endpoint("card_mall_list.php", listDraws);
    rules.endpoint("buyCard_.php", buyCards);
}

}  // namespace realm
