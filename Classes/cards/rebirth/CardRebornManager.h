// Which of the player's cards can be reborn, with what, and what a rebirth does to the profile.
#pragma once

#include <string_view>

#include "Classes/foundation/model/Card.h"

namespace game::CardRebornManager {

/// The bag, then the deck, without a borrowed card.
CardList getPlayerCards();
/// In the default order.
CardList getCouldRebornCards();
/// The card's twins that were never reborn, highest level first.
CardList getMaterialCards(std::string_view listId, std::string_view instanceId);

/// By stars, then by catalogue id as text, then by attack plus life; the greatest first.
void orderByDefault(CardList& cards);

/// `life` and `attack` are without equipment. Null when the player holds no such card.
Card* setCardHaveReborn(std::string_view instanceId, int rebornTimes, int life, int attack);
void removeBeSwallowedCard(std::string_view instanceId);

}  // namespace game::CardRebornManager
