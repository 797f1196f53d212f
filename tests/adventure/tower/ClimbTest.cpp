// Fights every floor many times, in automatic play, with decks that a player of its level could have.
#include <algorithm>
#include <set>

#include "Classes/battle/rules/FightingLogic.h"
#include "Classes/battle/rules/ModeConditionData.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/model/Hero.h"
#include "realm/Api.h"
#include "realm/adventure/Floor.h"
#include "tests/battle/rules/PlayOut.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

// Each fight weighs one percentage point in clearPercent.
constexpr int kFights = 100;

/// What a condition asks of the deck and the equipment.
struct Needs {
    // Matched against the opponent's "conditions". In the fields from cards to cardLevel, 0 asks
    // for nothing.
    int condition = 0;
    // How many slots, from the first on, must meet the race, stars and card level below.
    int cards = 0;
    int race = 0;
    int stars = 0;
    int cardLevel = 0;
    int equipmentLevel = -1;  ///< 0 is none at all.
};

// A condition that is not listed here puts no demand on the deck or the equipment.
constexpr Needs kNeeds[] = {
    {.condition = 4, .equipmentLevel = 10},         {.condition = 5, .cards = 3, .race = 2},
    {.condition = 6, .cards = 4, .stars = 2},       {.condition = 9, .cards = 4, .cardLevel = 5},
    {.condition = 10, .equipmentLevel = 0},         {.condition = 13, .equipmentLevel = 20},
    {.condition = 14, .cards = 4, .race = 3},       {.condition = 15, .cards = 5, .stars = 3},
    {.condition = 17, .cards = 1, .cardLevel = 10}, {.condition = 20, .equipmentLevel = 30},
    {.condition = 21, .cards = 5, .race = 1},       {.condition = 22, .cards = 3, .stars = 4},
    {.condition = 24, .cards = 5, .cardLevel = 10},
};

/// Random cards of a modest grade for the level, untrained, with a plain armour and weapon; within all the limits.
void equipFor(const realm::Catalogue& catalogue, int level, int condition, Random& rolls) {
    // A condition missing from the table falls back to a default Needs, whose equipment level of
    // -1 means that any will do.
    const auto found = std::ranges::find(kNeeds, condition, &Needs::condition);
    const Needs needs = found == std::end(kNeeds) ? Needs() : *found;
    const realm::LevelBenefits benefits = realm::benefitsAt(level);
    hero().level = level;
    hero().maxLife = benefits.life;

    // A demanded level of 20 gives grade 3, hence armour 14 and weapon 16. Without a demand the
    // player's level decides: 25 gives grade 2, and 50 or more grade 5. Such a level must be at
    // least 10, as 9 would give grade 0 and negative numbers below.
    const int grade = needs.equipmentLevel > 0 ? needs.equipmentLevel / 10 + 1 : std::min(level / 10, 5);
    const auto& armour = catalogue.equipment(6 * grade - 4);
    const auto& weapon = catalogue.equipment(6 * grade - 2);
    // Only a demand of exactly 0 takes the equipment off. The flag also serves as a factor of 0 or
    // 1 in the cards' life and attack.
    const bool worn = needs.equipmentLevel != 0;
    hero().equipment = {make<Equipment>(std::to_string(weapon.id))};
    hero().equipment.front()->worn = worn;
    EXPECT_LE(weapon.neededLevel, level);

    hero().deck.clear();
    // Integer division adds a star every 14 levels: 2 at level 10, 3 at 18, 4 at 32.
    const int bestStars = 2 + (level - 4) / 14;
    for (int slot = 0; slot < benefits.deckSlots; ++slot) {
        const Needs wanted = slot < needs.cards ? needs : Needs();
        // Slots without a demand alternate between the best stars and one fewer, but not below
        // two: level 18 gives 3, 2, 3, while level 10 gives 2 throughout.
        std::vector<int> kinds = catalogue.fighters(wanted.stars ? wanted.stars : std::max(bestStars - slot % 2, 2));
        std::erase_if(kinds, [&](int kind) { return wanted.race && catalogue.card(kind).race != wanted.race; });
        // At least one kind has to survive the filter, since the index is drawn from 0 to size -
        // 1.
        const int kind = kinds[rolls.between(0, static_cast<int>(kinds.size()) - 1)];
        // Level 28 gives card level 5, and 48 or more gives 10. A demanded card level can raise
        // this but not lower it.
        const int cardLevel = std::max(std::min((level - 8) / 4, 10), wanted.cardLevel);
        const realm::Card card = realm::makeCard(catalogue, kind, cardLevel);
        hero().deck.push_back(Card::withStats(std::to_string(kind), cardLevel, card.life + worn * armour.life,
                                              card.attack + worn * weapon.attack, 0));
    }
    EXPECT_LE(hero().deckCost(), benefits.costLimit) << "level " << level;
}

// Hero and enemy are shared between fights, so both are set afresh before each one.
bool clears(const Json& opponent, Random& rolls) {
    hero().resetLife();
    enemy().fillFromStageReply(opponent);
    enemy().condition = opponent["conditions"].toInt();
    Battle battle({.normalOrder = true}, rolls);
    playOut(battle);
    // Outliving the enemy is not enough: the floor's condition must hold as well.
    return !FightingLogic::getMyAllCardDeth(battle) && ModeConditionData::isPointsOver(battle);
}

int clearPercent(const realm::Catalogue& catalogue, const Json& opponent, int level) {
    int cleared = 0;
    for (int seed = 0; seed < kFights; ++seed) {
        // One generator deals the deck and then drives the battle, so a seed repeats the whole
        // fight. A roll added to equipFor shifts the battle's rolls too.
        Random rolls(seed);
        equipFor(catalogue, level, opponent["conditions"].toInt(), rolls);
        cleared += clears(opponent, rolls);
    }
    // Multiplying first matters in integers: 45 / 100 alone would be 0.
    return 100 * cleared / kFights;
}

Json opponentOn(const realm::Catalogue& catalogue, int floor) {
    return realm::Floor(catalogue, floor).opponent(realm::language::kEnglish).json();
}

using Climb = support::GameTest;

TEST_F(Climb, TheStarterCardsAlwaysClearTheFirstFloor) {
    startAtHome();
    hero().level = 10;
    hero().maxLife = realm::benefitsAt(10).life;
    arrange([](realm::Player& me) {
        // Even the first two alone, and then with each card that the tutorial adds.
        for (const Ptr<Card>& spare : CardList(hero().bag.begin(), hero().bag.begin() + 5)) {
            for (int seed = 0; seed < 2 * kFights; ++seed) {
                Random rolls(seed);
                // The first loss leaves the lambda, so the remaining seeds and decks are not
                // tried.
                ASSERT_TRUE(clears(opponentOn(me.world.catalogue, 1), rolls)) << hero().deck.size() << " cards";
            }
            hero().deck.push_back(spare);
        }
    });
}

TEST_F(Climb, EveryConditionIsUsedAndEveryFloorYieldsAtItsLevel) {
    player.start();
    arrange([](realm::Player& me) {
        const realm::Catalogue& catalogue = me.world.catalogue;
        std::set<int> conditions;
        for (int floor = 1; floor <= realm::Floor::count(catalogue); ++floor) {
            const Json opponent = opponentOn(catalogue, floor);
            conditions.insert(opponent["conditions"].toInt());
            // Floor 1 is fought at level 10, floor 30 at level 39.
            const int percent = clearPercent(catalogue, opponent, 9 + floor);
            // The rate goes into the test report, so a drift shows before the limit is broken.
            RecordProperty(format("floor{}", floor), percent);
            EXPECT_GE(percent, 45) << "floor " << floor;
        }
        EXPECT_EQ(conditions.size(), 24u);
        // The counterpart to the lower limit: floor 30 must hold against a player 24 levels below
        // its own.
        EXPECT_LT(clearPercent(catalogue, opponentOn(catalogue, 30), 15), 10);
    });
}

}  // namespace
}  // namespace game
