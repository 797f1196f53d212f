/*
 * Spends cards for experience or gold and stores the deck's order. Each handler finds the cards
 * through the player by the ids in the request, and takes prices and growth from the catalogue by
 * a card's stars and `born`. Upgrading adds up what the materials give, pays for it, then raises
 * the target level by level. Selling prices a card by the same experience table that levelling
 * uses, so a change to that table moves both.
 */
#include "realm/cards/Collection.h"

#include <algorithm>
#include <cmath>

#include "realm/Api.h"

namespace realm {
namespace {

/// Grows by a share within the range, and by one point at least.
int grown(World& world, int value, const Growth& growth) {
    // Rounded up here and down on the next line, so the range can close. For value 50 with shares
    // 0.05 and 0.09 the bounds are 3 and 4; for value 10 they would be 1 and 0, and the second is
    // lifted to 1.
    const int least = std::max(1, static_cast<int>(std::ceil(value * growth.least)));
    const int most = std::max(least, static_cast<int>(value * growth.most));
    return value + world.random.between(least, most);
}

/// Experience beyond the highest level is lost.
void gainExperience(World& world, Card& card, int experience) {
    const Grade grade = world.catalogue.grade(card.kind->stars, card.born);
    // This total is never reduced by levelling, while `experience` holds just the progress within
    // the current level.
    card.fedExperience += experience;
    card.experience += experience;
    // With 300 points and needs of 100 and then 150, the card rises two levels and keeps 50.
    // Growth compounds, because each level grows the value that the last one left.
    for (; card.level < grade.maxLevel; ++card.level) {
        const int need = world.catalogue.experienceToLeave(card.kind->stars, card.born, card.level);
        if (card.experience < need) return;
        card.experience -= need;
        card.life = grown(world, card.life, grade.life);
        card.attack = grown(world, card.attack, grade.attack);
    }
    // Reached only at the highest level, since a card that falls short returns inside the loop
    // with its remainder.
    card.experience = 0;
}

Reply upgradeCard(Request& request) {
    constexpr int kTooLittleGold = 5;
    const Catalogue& catalogue = request.world.catalogue;
    Player& player = request.player();
    Card& target = player.card(request.id("cardId"));
    const Grade grade = catalogue.grade(target.kind->stars, target.born);
    const std::vector<Id> materials = request.ids("cardIds");
    require(!materials.empty() && target.level < grade.maxLevel && !target.replaced);

    int experience = 0;
    int cost = 0;
    for (const Id id : materials) {
        // The target is raised and reported after the loop, so it must not be consumed in it.
        require(id != target.id);
        const Card& material = player.card(id);
        const int given = catalogue.experienceGiven(material.kind->stars, material.born, material.level);
        experience += given;
        // In single precision and cut off after each card, as the client's preview counts.
        cost = static_cast<int>(cost + grade.goldPerExperience * given);
        player.consumeCard(id);
    }
    player.spend(Currency::Gold, cost, kTooLittleGold);
    gainExperience(request.world, target, experience);
    player.report(Event::CardUpgraded, {.subject = target.level});
    return ok({{"gold", player.gold()},
               {"level", target.level},
               {"experience", target.experience},
               {"attack", target.attack},
               {"life", target.life},
               {"EFexp", target.fedExperience}});
}

/// The base price, and a share of the gold that its levels have cost.
float worth(const Catalogue& catalogue, const Card& card) {
    const Grade grade = catalogue.grade(card.kind->stars, card.born);
    int experience = 0;
    // Counts the levels already left, not the progress within the current one. Two levels that
    // took 100 and 150, at 0.5 gold per point and a sale rate of 0.5, add 62.5 to the base price.
    for (int level = 0; level < card.level; ++level) {
        experience += catalogue.experienceToLeave(card.kind->stars, card.born, level);
    }
    return grade.salePrice + experience * grade.goldPerExperience * grade.saleRate;
}

Reply sellCards(Request& request) {
    Player& player = request.player();
    const std::vector<Id> ids = request.ids("cardIds");
    require(!ids.empty());

    int money = 0;
    for (const Id id : ids) {
        const Card& card = player.card(id);
        require(!card.kind->isExperience());
        // The fraction is dropped after each card: two cards worth 102.5 bring 102 and then 204,
        // not 205.
        money = static_cast<int>(money + worth(request.world.catalogue, card));
        player.removeCard(id);
    }
    player.earn(Currency::Gold, money);
    player.report(Event::CardSold, {.amount = std::ssize(ids)});
    return ok({{"money", money}});
}

Reply orderDeck(Request& request) {
    std::vector<Id> ids;
    // Names run from cardId_1 and the list's length picks the next, so reading stops at the first
    // gap: with 1, 2 and 4 sent, 4 is ignored.
    const auto nextName = [&ids] { return "cardId_" + std::to_string(ids.size() + 1); };
    while (request.has(nextName())) ids.push_back(request.id(nextName()));
    request.player().setDeck(ids);
    return ok();
}

}  // namespace

void installCollection(Rules& rules) {
    constexpr int kSaleRefused = 5;
    rules.endpoint("cardUpgrade_.php", upgradeCard);
    rules.endpoint("saleCardInfo.php", sellCards).refused = kSaleRefused;
    rules.endpoint("updatecardsOrder.php", orderDeck);
}

}  // namespace realm
