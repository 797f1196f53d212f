/*
 * Picks rebirth candidates and materials from the player's cards and writes a finished rebirth
 * into the profile. The list functions filter and sort lists of their own, so erasing an entry
 * there takes no card from the player.
 */
#include "Classes/cards/rebirth/CardRebornManager.h"

#include <algorithm>
#include <tuple>

#include "Classes/foundation/model/CardGeneralMethod.h"
#include "Classes/foundation/model/Hero.h"

namespace game::CardRebornManager {
namespace {

constexpr int kLeastLevel = 10;
constexpr int kLeastStar = 3;

}  // namespace

CardList getPlayerCards() {
    CardList cards = CardGeneralMethod::getCardsCopyFromFreeCards(false);
    const CardList deck = CardGeneralMethod::getCardsCopyFromFightCards(false);
    cards.insert(cards.end(), deck.begin(), deck.end());
    return cards;
}

CardList getCouldRebornCards() {
    CardList cards = getPlayerCards();
    // A card at level 10 with 3 stars and no rebirth stays; level 9, 2 stars or one rebirth drops
    // it.
    std::erase_if(
        cards, [](const Card* card) { return card->level < kLeastLevel || card->star < kLeastStar || card->born > 0; });
    orderByDefault(cards);
    return cards;
}

CardList getMaterialCards(std::string_view listId, std::string_view instanceId) {
    CardList cards = getPlayerCards();
    // The instance id is excluded so that the card cannot be its own material.
    std::erase_if(
        cards, [&](const Card* card) { return card->list_id != listId || card->id == instanceId || card->born > 0; });
    // Among equal levels the stable sort keeps bag cards before deck cards.
    std::ranges::stable_sort(cards, std::greater(), [](const Card* card) { return card->level; });
    return cards;
}

void orderByDefault(CardList& cards) {
    std::ranges::stable_sort(cards, std::greater(), [](const Card* card) {
        return std::tuple(card->star, std::string_view(card->list_id), card->atk + card->hp);
    });
}

Card* setCardHaveReborn(std::string_view instanceId, int rebornTimes, int life, int attack) {
    Card* card = hero().findCard(instanceId);
    if (!card) return nullptr;
    card->born = rebornTimes;
    // With `born` above 0 the card now drops out of both lists above.
    card->level = card->exp = 0;
    card->clearAllGroom();
    hero().setBaseStats(*card, life, attack);
    return card;
}

void removeBeSwallowedCard(std::string_view instanceId) { hero().removeCard(instanceId); }

}  // namespace game::CardRebornManager
