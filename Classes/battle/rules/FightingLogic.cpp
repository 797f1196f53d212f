#include "Classes/battle/rules/FightingLogic.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "Classes/foundation/model/CardProfile.h"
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

/// A battle never fights with the player's own cards: it makes copies, side by side in the side's store.
void initMyCards(Side& side, float bonus) {
    const auto inspired = [bonus](int value) {
        return whole(static_cast<float>(value) + static_cast<float>(value) * bonus);
    };
    side.copies.reserve(hero().deck.size());  // Never more: the deck refers to them.
    side.deck.reserve(hero().deck.size());
    for (const Card* original : hero().deck) {
        if (original->re) continue;
        Card& copy = side.copies.emplace_back(*original, Card::BattleCopy{});
        copy.setStats(inspired(original->orgLife), inspired(original->orgAttack));
        side.deck.push_back(&copy);
    }
}

void initEnemyCards(Side& side) {
    side.held = enemy().deck;
    side.deck.reserve(side.held.size());
    for (int id = kFirstOpponentCardId; Card * card : side.held) {
        card->inGraveyard = false;
        card->id = std::to_string(id++);
        side.deck.push_back(card);
    }
}

/// Draws one card after another from those left, which keep their order, and puts it after those drawn before: so
/// the deck is shuffled in place, moving no more than the cards that the drawn one passes.
void shuffle(Battle& battle, SideId id) {
    BattleRow& deck = battle.side(id).deck;
    for (auto next = deck.begin(); next != deck.end(); ++next) {
        const int position = battle.draw(static_cast<int>(deck.end() - next));
        if (id == SideId::Opponent) log("{}----", position);
        Card* drawn = next[position];
        std::copy_backward(next, next + position, next + position + 1);
        *next = drawn;
    }
}

void deal(Battle& battle, SideId id) {
    Side& side = battle.side(id);
    side.budget = battle.worldBoss ? kWorldBossBudget : budgetAfter(side.level, 0);
    shuffle(battle, id);
    side.hand.reserve(kRowSize);
    side.field.reserve(kRowSize);
    side.graveyard.reserve(side.deck.size());
    while (drawCard(side)) {
    }
}

/// A set of hand positions, in increasing order.
using Positions = std::array<std::uint8_t, kLargestChoice>;

/// The sets of each size from 2 to the largest choice among as many hand cards as a hand holds, each list in hand
/// order: by the first position, then by the second, and so on.
struct SetsOfSize {
    std::array<Positions, 10> sets{};  // Five choose two, the most of any size.
    int count = 0;
};
constexpr auto kSets = [] {
    std::array<std::array<SetsOfSize, kLargestChoice + 1>, kRowSize + 1> all{};
    for (int cards = 0; cards <= kRowSize; ++cards) {
        // The first card as the highest bit: counting down visits the sets in hand order.
        for (unsigned set = (1u << cards) - 1; set > 0; --set) {
            const int size = std::popcount(set);
            if (size < 2 || size > kLargestChoice) continue;
            SetsOfSize& sets = all[cards][size];
            Positions& positions = sets.sets[sets.count++];
            for (int index = 0, taken = 0; index < cards; ++index) {
                if ((set >> (cards - 1 - index) & 1) != 0) positions[taken++] = static_cast<std::uint8_t>(index);
            }
        }
    }
    return all;
}();

/// The dearest affordable set of that size, the first of equals; null for none.
template <int kSize>
const Positions* bestSet(const Side& side, const ShortList<int>& costs) {
    const SetsOfSize& sets = kSets[costs.size()][kSize];
    const Positions* best = nullptr;
    int bestTotal = 0;
    for (int index = 0; index < sets.count; ++index) {
        const Positions& positions = sets.sets[index];
        int total = 0;
        for (int taken = 0; taken < kSize; ++taken) total += costs[positions[taken]];
        // Without branches, as which set wins is all but unpredictable.
        const bool wins = (total <= side.budget) & (total > bestTotal);
        best = wins ? &positions : best;
        bestTotal = wins ? total : bestTotal;
    }
    return best;
}

const Positions* bestSet(const Side& side, const ShortList<int>& costs, int size) {
    static_assert(kLargestChoice == 4);
    if (size == 4) return bestSet<4>(side, costs);
    return size == 3 ? bestSet<3>(side, costs) : bestSet<2>(side, costs);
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
    const auto undrawn = side.deck.begin() + side.drawn;
    return std::ranges::any_of(side.hand, alive) || std::ranges::any_of(side.field, alive) ||
           std::any_of(undrawn, side.deck.end(), alive) || std::any_of(side.deck.begin(), undrawn, alive);
}

bool isBeaten(const Side& side) { return side.life == 0 || (!side.deck.empty() && !hasLivingCard(side)); }

}  // namespace

void InitData(Battle& battle) {
    battle.player = {.level = hero().level, .life = hero().life, .maxLife = hero().maxLife};
    battle.opponent = {.level = enemy().level, .life = enemy().life, .maxLife = enemy().maxLife};
    initMyCards(battle.player, initCardProbaility(battle));
    deal(battle, SideId::Player);
    initEnemyCards(battle.opponent);
    deal(battle, SideId::Opponent);
}

int budgetAfter(int level, int rounds) {
    return level / kLevelsPerBudgetPoint + std::min(kBaseBudget + rounds, kBudgetCap);
}

Card* drawCard(Side& side) {
    if (side.handIsFull() || side.drawn >= std::ssize(side.deck)) return nullptr;
    return side.hand.emplace_back(side.deck[side.drawn++]);
}

ShortList<Card*> FightingAI(const Side& side) {
    const CardProfile& catalogue = CardProfile::share();
    ShortList<int> costs;
    int affordable = 0;
    for (const Card* card : side.hand) {
        const int cost = catalogue.costWithRebirth(*card);
        costs.push_back(cost);
        affordable += cost <= side.budget;
    }
    ShortList<Card*> choice;
    for (int size = std::min(affordable, kLargestChoice); size >= 2; --size) {
        const Positions* best = bestSet(side, costs, size);
        if (!best) continue;
        for (int taken = 0; taken < size; ++taken) choice.push_back(side.hand[(*best)[taken]]);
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
        // By hand, so that it is inlined: it runs at the end of every turn in which a card died.
        BattleRow& field = side->field;
        auto kept = field.begin();
        for (Card* card : field) {
            *kept = card;
            kept += card->isAlive();
        }
        field.erase(kept, field.end());
    }
}

void RefreshCardAtk(Battle& battle) {
    for (const Side* side : {&battle.player, &battle.opponent}) {
        for (Card* card : side->field) card->ready = true;
    }
}

void MyCardsDataOrg() { hero().setLife(hero().maxLife); }

}  // namespace game::FightingLogic
