/*
 * Fills the shared hero and enemy records with fixed values for a scripted fight, overwriting the
 * player's deck, level and life. Both decks come from the tables through makeDeck, and the skill
 * sheets are loaded at once in between.
 */
#include "Classes/battle/scene/addHelpData.h"

#include <span>

#include "Classes/battle/scene/addResource.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/model/Hero.h"
#include "Classes/hub/HubCodes.h"

namespace game {
namespace {

constexpr int kHeroLevel = 45;
constexpr int kHeroLife = 5000;
constexpr int kLoadedSheets = 10;

// Attack comes before life here, while Card::setStats takes life first, so makeDeck swaps them.
struct ScriptedCard {
    const char* listId;
    int level;
    int attack;
    int life;
};

constexpr ScriptedCard kPlayerCards[] = {
    {"104", 10, 1303, 1813}, {"26", 10, 1250, 1981}, {"37", 10, 1191, 2452}, {"101", 10, 1510, 2241}};
constexpr ScriptedCard kOpponentCards[] = {
    {"103", 10, 1017, 910}, {"137", 9, 1010, 1532}, {"95", 10, 1210, 1406}, {"91", 10, 1110, 1160}};

CardList makeDeck(std::span<const ScriptedCard> cards) {
    CardList deck;
    for (const ScriptedCard& scripted : cards) {
        Card& card = *deck.emplace_back(make<Card>(scripted.listId));
        card.level = scripted.level;
        card.setStats(scripted.life, scripted.attack);
        card.cost = 1;
    }
    return deck;
}

}  // namespace

addHelpData::addHelpData() {
    tutorial::mark(tutorial::kScriptedBattle);

    hero().deck = makeDeck(kPlayerCards);
    hero().level = kHeroLevel;
    hero().setLife(kHeroLife);

    // Blocks until the sheets are loaded, unlike addResource's timed loading.
    addResource::loadAtOnce(kLoadedSheets);

    enemy().deck = makeDeck(kOpponentCards);
    enemy().life = kHeroLife;
    enemy().level = kHeroLevel;
    // The record is shared, so a name from an earlier opponent would otherwise remain.
    enemy().name.clear();
    enemy().picture = "boss1.png";
}

}  // namespace game
