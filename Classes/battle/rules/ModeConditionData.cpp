/*
 * Looks up the opponent record's condition number in a fixed table and runs the test paired with
 * it on the battle. The tests are templates whose arguments hold the thresholds, so each table row
 * is a plain function pointer. Most read the battle's sides, while the equipment tests read the
 * player's profile at the time of the call.
 */
#include "Classes/battle/rules/ModeConditionData.h"

#include <algorithm>

#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/model/Hero.h"

namespace game::ModeConditionData {
namespace {

template <class Predicate>
auto countCards(const Battle& battle, Predicate fits) {
    // Drawing only moves an index along the deck, so cards in the hand, on the field or dead are
    // counted too.
    return std::ranges::count_if(battle.player.deck, [&](const Card* card) { return fits(*card); });
}

bool allOpponentsDead(const Battle& battle) {
    // none_of holds for an empty range, so without the first test an opponent with no cards would
    // count as wiped out.
    return !battle.opponent.deck.empty() && std::ranges::none_of(battle.opponent.deck, &Card::isAlive);
}

bool opponentHeroDead(const Battle& battle) { return battle.opponent.life <= 0; }

template <int Percent>
bool lifeKept(const Battle& battle) {
    // Dividing by 100.0 keeps the fraction, which integer division would cut to 0. At 90 percent
    // of 250, a life of 225 passes and 224 fails.
    return battle.player.life >= Percent / 100.0 * battle.player.maxLife;
}

template <int Count>
bool lossesAtMost(const Battle& battle) {
    return countCards(battle, [](const Card& card) { return !card.isAlive(); }) <= Count;
}

template <int Rounds>
bool wonWithin(const Battle& battle) {
    return battle.round <= Rounds;
}

template <int Count, Race Kind>
bool cardsOfRace(const Battle& battle) {
    return countCards(battle, [](const Card& card) { return card.race == Kind; }) >= Count;
}

template <int Count, int Star>
bool cardsOfStar(const Battle& battle) {
    return countCards(battle, [](const Card& card) { return card.star == Star; }) >= Count;
}

template <int Count, int Level>
bool cardsAboveLevel(const Battle& battle) {
    // Strictly above: with Level 4, a card counts from level 5.
    return countCards(battle, [](const Card& card) { return card.level > Level; }) >= Count;
}

template <int Count>
bool veterans(const Battle& battle) {
    constexpr int kTopLevel = 10;
    // A card that meets both tests still counts once.
    return countCards(battle, [](const Card& card) { return card.level == kTopLevel || card.born > 0; }) >= Count;
}

template <int Level>
bool wearsEquipmentOfLevel(const Battle&) {
    // The level must match exactly: a worn level 20 piece does not meet a demand for level 10.
    return std::ranges::any_of(hero().equipment,
                               [](const Equipment* piece) { return piece->worn && piece->need_level == Level; });
}

bool wearsNothing(const Battle&) { return std::ranges::none_of(hero().equipment, &Equipment::worn); }

// Rows are found by id, not by position; of two rows with the same id, only the first would be
// used.
constexpr struct {
    int id;
    bool (*isMet)(const Battle&);
} kConditions[] = {
    {1, allOpponentsDead},
    {2, lifeKept<90>},
    {3, lossesAtMost<4>},
    {4, wearsEquipmentOfLevel<10>},
    {5, cardsOfRace<3, Race::Demon>},
    {6, cardsOfStar<4, 2>},
    {7, wonWithin<6>},
    {8, opponentHeroDead},
    {9, cardsAboveLevel<4, 4>},
    {10, wearsNothing},
    {11, lifeKept<85>},
    {12, lossesAtMost<3>},
    {13, wearsEquipmentOfLevel<20>},
    {14, cardsOfRace<4, Race::Terran>},
    {15, cardsOfStar<5, 3>},
    {16, wonWithin<10>},
    {17, cardsAboveLevel<1, 9>},
    {18, lifeKept<80>},
    {19, lossesAtMost<5>},
    {20, wearsEquipmentOfLevel<30>},
    {21, cardsOfRace<5, Race::Protoss>},
    {22, cardsOfStar<3, 4>},
    {23, wonWithin<11>},
    {24, veterans<5>},
};

}  // namespace

bool isPointsOver(const Battle& battle) {
    for (const auto& condition : kConditions) {
        if (condition.id == enemy().condition) return condition.isMet(battle);
    }
    return true;
}

}  // namespace game::ModeConditionData
