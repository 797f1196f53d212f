// The deck model: dealing, drawing, choosing the cards to play, and who is beaten.
#pragma once

#include "Classes/battle/rules/Battle.h"

namespace game::FightingLogic {

inline constexpr int kWorldBossBudget = 1000;

/// Sets up both sides of a new battle from the profile and the opponent record: lives, budgets, shuffled decks and
/// opening hands. The player fights with copies, the opponent with the record's own cards.
void InitData(Battle& battle);
/// The budget of a hero's level once so many rounds have ended.
int budgetAfter(int level, int rounds);
/// Moves the next deck card into the hand. Null when the hand is full or the deck used up.
Card* drawCard(Side& side);

/// The hand cards that use the side's budget best: as many as possible, up to four, then as dear as possible.
ShortList<Card*> FightingAI(const Side& side);
/// A hand card to play, with its place in the hand and its cost with the rebirth surcharge.
struct Play {
    Card* card = nullptr;
    int place = 0;
    int cost = 0;
};
/// What the side plays next: the first card of its choice that the budget pays for alone. No card when there is none.
Play nextPlay(const Side& side);
/// Whether any hand card is affordable.
bool isAddMyCardFighting(const Side& side);

/// Beaten: out of life or of living cards; the player also when the battle ran out of rounds.
bool getMyAllCardDeth(const Battle& battle);
bool getEnemyAllCardDeth(const Battle& battle);

void RemoveDeathAtkCard(Battle& battle);
/// Wakes a field card at the round's end. The round's end calls it for every field card in the walk that ages their
/// statuses, rather than walking both fields again.
inline void RefreshCardAtk(Card& card) { card.ready = true; }
/// Gives the player's profile its full life back.
void MyCardsDataOrg();

}  // namespace game::FightingLogic
