/*
 * Orders, filters and searches lists of cards, some of them taken from the player's deck and bag.
 * A list holds pointers, so a copied list can be reordered or shortened freely, but a change to a
 * card in it shows in the deck or bag too.
 */
#include "Classes/foundation/model/CardGeneralMethod.h"

#include <algorithm>
#include <iterator>

#include "Classes/foundation/model/Hero.h"

namespace game::CardGeneralMethod {
namespace {

bool isBorrowedSlot(const Card* card) { return hero().isBorrowedSlot(*card); }

CardList copyOf(CardList cards, bool includeBorrowed) {
    // `cards` came by value, so the player's own list keeps its borrowed cards.
    if (!includeBorrowed) std::erase_if(cards, isBorrowedSlot);
    return cards;
}

}  // namespace

int getCardDataByType(const Card& card, CardSortKey key) {
    switch (key) {
        case CardSortKey::Attack: return card.atk;
        case CardSortKey::Life: return card.hp;
        case CardSortKey::Level: return card.level;
        // Sorts by the price with the rebirth surcharge, not by the bare `cost`.
        case CardSortKey::Cost: return card.getCost(true);
        case CardSortKey::Star: return card.star;
    }
    return 0;
}

void cardsOrderbyType(CardList& cards, CardSortKey key, bool ascending) {
    // The stable sort below keeps this order among equal keys.
    orderByName(cards);
    std::ranges::stable_sort(cards, [&](const Card* left, const Card* right) {
        // Swapping the two sides leaves equal keys equal, so with the same attack "9" stays before
        // "10" in both directions. Reversing a sorted list would turn them round.
        if (!ascending) std::swap(left, right);
        return getCardDataByType(*left, key) < getCardDataByType(*right, key);
    });
}

void orderByName(std::span<Ptr<Card>> cards) {
    std::ranges::stable_sort(cards, [](const Card* left, const Card* right) { return left->list_id > right->list_id; });
}

CardList screeningCardsByStar(const CardList& cards, const std::vector<int>& stars) {
    CardList kept;
    std::ranges::copy_if(cards, std::back_inserter(kept),
                         [&](const Card* card) { return std::ranges::find(stars, card->star) != stars.end(); });
    return kept;
}

CardList getCardsCopyFromFightCards(bool includeBorrowed) { return copyOf(hero().deck, includeBorrowed); }

CardList getCardsCopyFromFreeCards(bool includeBorrowed) { return copyOf(hero().bag, includeBorrowed); }

// Takes out the first borrowed card only, while copyOf drops every one.
void removeBorrowCard(CardList& cards) {
    if (const auto found = std::ranges::find_if(cards, isBorrowedSlot); found != cards.end()) cards.erase(found);
}

int indexOfCard(const CardList& cards, std::string_view instanceId) {
    const auto found = std::ranges::find_if(cards, [&](const Card* card) { return card->id == instanceId; });
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

int deleteCardFromCards(CardList& cards, const Card& card) {
    // Matches by instance id, so `card` may be a copy of the one in the list.
    const int index = indexOfCard(cards, card.id);
    if (index >= 0) cards.erase(cards.begin() + index);
    return index;
}

}  // namespace game::CardGeneralMethod
