// Sorting, filtering and copying lists of cards.
#pragma once

#include <span>
#include <vector>

#include "Classes/foundation/model/Card.h"

namespace game {

enum class CardSortKey { Attack = 0, Life = 1, Level = 2, Cost = 3, Star = 4 };

namespace CardGeneralMethod {

int getCardDataByType(const Card& card, CardSortKey key);
/// Equal keys are ordered by name, whichever way the keys run.
void cardsOrderbyType(CardList& cards, CardSortKey key, bool ascending);
/// By catalogue id as text, greatest first: "9" before "10".
void orderByName(std::span<Ptr<Card>> cards);
CardList screeningCardsByStar(const CardList& cards, const std::vector<int>& stars);

CardList getCardsCopyFromFightCards(bool includeBorrowed);
CardList getCardsCopyFromFreeCards(bool includeBorrowed);
void removeBorrowCard(CardList& cards);

/// The position of the first card with that instance id, or -1.
int indexOfCard(const CardList& cards, std::string_view instanceId);
/// Removes the first card with the same instance id. Returns the position it had, or -1.
int deleteCardFromCards(CardList& cards, const Card& card);

}  // namespace CardGeneralMethod
}  // namespace game
