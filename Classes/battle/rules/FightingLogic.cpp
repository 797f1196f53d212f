#include "Classes/battle/rules/FightingLogic.h"

#include <algorithm>
#include <bit>

#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/model/Hero.h"
#include "engine/core/Settings.h"

namespace game::FightingLogic {
namespace {

constexpr int kLevelsPerBudgetPoint = 3;
constexpr int kBaseBudget = 5;
constexpr int kBudgetCap = 20;
constexpr int kFirstOpponentCardId = 10000;
constexpr int kLargestChoice = 4;

/// What the world boss's two paid inspirations add to the player's cards.
float initCardProbaility(const Battle& battle) {
    constexpr float kBonuses[] = {0, 0.1f, 0.2f};
    return battle.worldBoss ? kBonuses[settings().getBool("gems_boss") + settings().getBool("gold_boss")] : 0;
}

CardList initMyCards(float bonus) {
    const auto inspired = [bonus](int value) {
        return whole(static_cast<float>(value) + static_cast<float>(value) * bonus);
    };
    CardList cards;
    cards.reserve(hero().deck.size());
    for (const Card* original : hero().deck) {
        if (original->re) continue;
        Card& copy = *cards.emplace_back(make<Card>());
        copy.copyCard(*original);
        copy.setStats(inspired(original->orgLife), inspired(original->orgAttack));
    }
    return cards;
}

CardList initEnemyCards() {
    for (int id = kFirstOpponentCardId; Card * card : enemy().deck) {
        card->inGraveyard = false;
        card->id = std::to_string(id++);
    }
    return enemy().deck;
}

/// Draws one card after another from those left, which keep their order. A tree of counts finds the drawn one, so
/// that a long deck costs no more per card than a short one.
CardList shuffled(Battle& battle, SideId id, CardList cards) {
    const int count = static_cast<int>(cards.size());
    std::vector<int> left(count + 1);  // Node n counts the cards left among the n & -n up to the n-th.
    for (int node = 1; node <= count; ++node) left[node] = node & -node;
    const int top = static_cast<int>(std::bit_floor(static_cast<unsigned>(count)));
    CardList order;
    order.reserve(cards.size());
    for (int rest = count; rest > 0; --rest) {
        int position = battle.draw(rest);
        if (id == SideId::Opponent) log("{}----", position);
        int passed = 0;  // The cards before the drawn one, left or not.
        for (int step = top; step > 0; step /= 2) {
            if (passed + step > count || left[passed + step] > position) continue;
            passed += step;
            position -= left[passed];
        }
        order.push_back(std::move(cards[passed]));
        for (int node = passed + 1; node <= count; node += node & -node) --left[node];
    }
    return order;
}

void deal(Battle& battle, SideId id, CardList cards) {
    Side& side = battle.side(id);
    side.budget = battle.worldBoss ? kWorldBossBudget : budgetAfter(side.level, 0);
    side.deck = shuffled(battle, id, std::move(cards));
    side.hand.reserve(kRowSize);
    side.field.reserve(kRowSize);
    side.graveyard.reserve(side.deck.size());
    while (drawCard(side)) {
    }
}

/// How many cards each set of up to five holds.
constexpr auto kSetSizes = [] {
    std::array<int, 1 << kRowSize> sizes{};
    for (unsigned set = 1; set < sizes.size(); ++set) sizes[set] = sizes[set & (set - 1)] + 1;
    return sizes;
}();

/// Of every size from 2 to `largest`, the dearest affordable set of hand cards, the first of equals; 0 for none.
/// A set has the first card as its highest bit, so counting down visits the sets in hand order.
std::array<unsigned, kRowSize + 1> bestSets(const Side& side, const ShortList<int>& costs, int largest) {
    std::array<int, 1 << kRowSize> totals;  // Each is written before it is read.
    totals[0] = 0;
    for (unsigned set = 1; set < 1u << costs.size(); ++set) {
        const int lowest = std::countr_zero(set);
        totals[set] = totals[set & (set - 1)] + costs[costs.size() - 1 - lowest];
    }
    std::array<unsigned, kRowSize + 1> best{};
    std::array<int, kRowSize + 1> bestTotals{};
    for (unsigned set = (1u << costs.size()) - 1; set > 0; --set) {
        const int size = kSetSizes[set];
        const int total = totals[set];
        // Without branches, as which set wins is all but unpredictable.
        const bool wins = (size >= 2) & (size <= largest) & (total <= side.budget) & (total > bestTotals[size]);
        best[size] = wins ? set : best[size];
        bestTotals[size] = wins ? total : bestTotals[size];
    }
    return best;
}

Card* bestSingle(const Side& side, const ShortList<int>& costs) {
    Card* best = nullptr;
    int bestCost = 0;
    int bestAttack = 0;  // Carries over from cheaper cards.
    for (int index = 0; index < costs.size(); ++index) {
        Card* card = side.hand[index];
        if (costs[index] <= side.budget && costs[index] > bestCost) {
            best = card;
            bestCost = costs[index];
        }
        if (costs[index] == bestCost && card->atk > bestAttack) {
            best = card;
            bestAttack = card->atk;
        }
    }
    return best;
}

/// The hand and the field hold all of the deck's living cards but a few, while in a long battle the front of the deck
/// is full of the dead: so they are searched first.
bool hasLivingCard(const Side& side) {
    const auto alive = [](const Card* card) { return card->isAlive(); };
    const auto deckAlive = [](const Ptr<Card>& card) { return card->isAlive(); };
    const auto undrawn = side.deck.begin() + side.drawn;
    return std::ranges::any_of(side.hand, alive) || std::ranges::any_of(side.field, alive) ||
           std::any_of(undrawn, side.deck.end(), deckAlive) || std::any_of(side.deck.begin(), undrawn, deckAlive);
}

bool isBeaten(const Side& side) { return side.life == 0 || (!side.deck.empty() && !hasLivingCard(side)); }

}  // namespace

void InitData(Battle& battle) {
    battle.player = {.level = hero().level, .life = hero().life, .maxLife = hero().maxLife};
    battle.opponent = {.level = enemy().level, .life = enemy().life, .maxLife = enemy().maxLife};
    deal(battle, SideId::Player, initMyCards(initCardProbaility(battle)));
    deal(battle, SideId::Opponent, initEnemyCards());
}

int budgetAfter(int level, int rounds) {
    return level / kLevelsPerBudgetPoint + std::min(kBaseBudget + rounds, kBudgetCap);
}

Card* drawCard(Side& side) {
    if (side.handIsFull() || side.drawn >= std::ssize(side.deck)) return nullptr;
    return side.hand.emplace_back(side.deck[side.drawn++]);
}

ShortList<Card*> FightingAI(const Side& side) {
    ShortList<int> costs;
    int affordable = 0;
    for (const Card* card : side.hand) {
        const int cost = card->getCost(true);
        costs.push_back(cost);
        affordable += cost <= side.budget;
    }
    ShortList<Card*> choice;
    const int largest = std::min(affordable, kLargestChoice);
    const std::array<unsigned, kRowSize + 1> best = largest >= 2 ? bestSets(side, costs, largest) : decltype(best){};
    for (int size = largest; size >= 2; --size) {
        if (best[size] == 0) continue;
        for (int index = 0; index < costs.size(); ++index) {
            if ((best[size] >> (costs.size() - 1 - index) & 1) != 0) choice.push_back(side.hand[index]);
        }
        return choice;
    }
    if (Card* card = bestSingle(side, costs)) choice.push_back(card);
    return choice;
}

bool isAddMyCardFighting(const Side& side) {
    return std::ranges::any_of(side.hand, [&](const Card* card) { return side.canAfford(*card); });
}

bool getMyAllCardDeth(const Battle& battle) { return battle.outOfRounds || isBeaten(battle.player); }

bool getEnemyAllCardDeth(const Battle& battle) { return isBeaten(battle.opponent); }

void RemoveDeathAtkCard(Battle& battle) {
    for (Side* side : {&battle.player, &battle.opponent}) {
        std::erase_if(side->field, [](const Card* card) { return !card->isAlive(); });
    }
}

void RefreshCardAtk(Battle& battle) {
    for (const Side* side : {&battle.player, &battle.opponent}) {
        for (Card* card : side->field) card->ready = true;
    }
}

void MyCardsDataOrg() { hero().setLife(hero().maxLife); }

}  // namespace game::FightingLogic
