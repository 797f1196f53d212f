#include "Classes/battle/rules/FightingLogic.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include <emmintrin.h>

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
    const CardList& deck = hero().deck;
    // Each copy asks for the lines of a card a few places on, so that several cards' lines are on their way at once.
    constexpr std::size_t kAhead = 8;
    for (std::size_t index = 0; index < std::min(kAhead, deck.size()); ++index) deck[index]->prefetchForCopy();
    side.copies.reserve(deck.size());  // Never more: the deck refers to them.
    for (std::size_t index = 0; index < deck.size(); ++index) {
        if (index + kAhead < deck.size()) deck[index + kAhead]->prefetchForCopy();
        const Card* original = deck[index];
        if (original->re) continue;
        Card& copy = side.copies.emplace_back(*original, Card::BattleCopy{});
        copy.setStats(inspired(original->orgLife), inspired(original->orgAttack));
    }
}

/// Counts the decimal number that ends there up by one, in place, and tells where it ends now. There is room after it
/// for one more digit.
char* countUp(char* first, char* last) {
    for (char* digit = last; digit != first;) {
        if (*--digit != '9') {
            ++*digit;
            return last;
        }
        *digit = '0';
    }
    *first = '1';  // All nines: one digit more, and the others are all zeros now.
    *last = '0';
    return last + 1;
}

void initEnemyCards(Side& side) {
    side.held = enemy().deck;
    // Counted up from one card to the next and written into each card's own text: made anew, or each formatted on its
    // own, the texts of a long deck cost more than one of its turns.
    std::array<char, std::numeric_limits<int>::digits10 + 1> text{};
    char* end = std::to_chars(text.data(), text.data() + text.size(), kFirstOpponentCardId).ptr;
    for (Card* card : side.held) {
        card->inGraveyard = false;
        card->id.assign(text.data(), end);
        end = countUp(text.data(), end);
    }
}

/// For each byte, the positions of its set bits.
constexpr auto kBitsOfByte = [] {
    std::array<std::array<std::uint8_t, 8>, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        for (int bit = 0, found = 0; bit < 8; ++bit) {
            if ((byte >> bit & 1) != 0) table[byte][found++] = static_cast<std::uint8_t>(bit);
        }
    }
    return table;
}();

/// The set bits of a word, with their running counts by byte kept as bits are taken out: so that finding the n-th of
/// them waits only for the last one taken, not for counting them all again. Without a loop, and without the
/// instructions that count bits, which not every x86-64 has.
class CountedBits {
public:
    /// The lowest `count` bits, of at most 64.
    explicit CountedBits(int count)
        : bits_(count == kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1),
          upTo_(runningCounts(bits_)) {}

    static constexpr int kWordBits = 64;

    int count() const { return static_cast<int>(upTo_ >> 56); }
    /// Takes out the n-th set bit, counted from the lowest and from 0, and tells its position; there are more than n.
    int take(int n) {
        // A byte's high bit tells that its running count is at most n: then the bit sought lies in a later byte.
        const std::uint64_t passed = (((static_cast<std::uint64_t>(n) * kOnes) | kHighBits) - upTo_) & kHighBits;
        const int byte = static_cast<int>(((passed >> 7) * kOnes) >> 56);
        const int before = static_cast<int>((upTo_ << 8) >> (8 * byte) & 0xff);
        const int bit = 8 * byte + kBitsOfByte[bits_ >> (8 * byte) & 0xff][n - before];
        bits_ &= ~(std::uint64_t{1} << bit);
        upTo_ -= kOnes << (8 * byte);  // That byte's running count and those after it.
        return bit;
    }

private:
    static constexpr std::uint64_t kOnes = 0x0101010101010101;
    static constexpr std::uint64_t kHighBits = kOnes << 7;

    /// Byte i: the set bits of bytes 0 to i, at most 64.
    static std::uint64_t runningCounts(std::uint64_t bits) {
        std::uint64_t counts = bits - (bits >> 1 & 0x5555555555555555);
        counts = (counts & 0x3333333333333333) + (counts >> 2 & 0x3333333333333333);
        counts = (counts + (counts >> 4)) & 0x0f0f0f0f0f0f0f0f;  // Of each byte.
        return counts * kOnes;
    }

    std::uint64_t bits_;
    std::uint64_t upTo_;
};

/// The positions of a deck's cards not yet dealt: a bit for each, in words of 64 with their counts, so that taking
/// one out moves none of the others.
class Undealt {
public:
    explicit Undealt(int count) {
        const auto words = static_cast<std::size_t>((count + kWordBits - 1) / kWordBits);
        if (words > inPlace_.size()) spilled_.reserve(words);
        for (std::size_t word = 0; word < words; ++word) {
            const int bits = std::min(count, kWordBits);
            if (words > inPlace_.size()) {
                spilled_.emplace_back(bits);
            } else {
                inPlace_[word] = CountedBits(bits);
            }
            count -= bits;
        }
        words_ = words > inPlace_.size() ? std::span(spilled_) : std::span(inPlace_).first(words);
    }
    Undealt(const Undealt&) = delete;
    Undealt& operator=(const Undealt&) = delete;

    /// Takes out the one at that place among those left, which keep their order, and tells its position.
    int take(int place) {
        CountedBits* word = words_.data();
        while (place >= word->count()) place -= word++->count();
        return static_cast<int>(word - words_.data()) * kWordBits + word->take(place);
    }

private:
    static constexpr int kWordBits = CountedBits::kWordBits;

    std::array<CountedBits, 4> inPlace_{CountedBits(0), CountedBits(0), CountedBits(0), CountedBits(0)};  // Up to 256.
    std::vector<CountedBits> spilled_;
    std::span<CountedBits> words_;
};

Card* cardIn(Card& card) { return &card; }
Card* cardIn(const Ptr<Card>& card) { return card.get(); }

/// Draws one card after another from those left, which keep their order, and puts it after those drawn before.
/// The deck is written through a pointer of its own, which it cannot take for one of the deck's own members: so
/// nothing is read again after each card.
template <class Cards>
void shuffle(Battle& battle, SideId id, Cards& cards) {
    BattleRow& deck = battle.side(id).deck;
    const int count = static_cast<int>(std::ssize(cards));
    deck.resize(deck.size() + cards.size());
    Card** dealt = deck.data() + deck.size() - cards.size();
    const auto dealFrom = [&](auto& undealt) {
        for (int left = count; left > 0; --left) {
            const int position = battle.draw(left);
            if (id == SideId::Opponent) log("{}----", position);
            *dealt++ = cardIn(cards[undealt.take(position)]);
        }
    };
    if (count <= CountedBits::kWordBits) {
        // The usual deck: those left stay in registers, and each draw waits only for the last one's.
        CountedBits undealt(count);
        dealFrom(undealt);
    } else {
        Undealt undealt(count);
        dealFrom(undealt);
    }
}

void deal(Battle& battle, SideId id) {
    Side& side = battle.side(id);
    side.budget = battle.worldBoss ? kWorldBossBudget : budgetAfter(side.level, 0);
    if (id == SideId::Player) {
        shuffle(battle, id, side.copies);
    } else {
        shuffle(battle, id, side.held);
    }
    side.graveyard.reserve(side.deck.size());
    while (drawCard(side)) {
    }
}

/// A set of hand positions, in increasing order.
using Positions = std::array<std::uint8_t, kLargestChoice>;

/// The sets of one size among a full hand's places, in hand order: by the first position, then by the second, and so
/// on. A shorter hand leaves the sets that reach beyond it out, and the others keep that order.
template <int kSize>
struct SetsOfSize {
    static constexpr int kCount = kSize == 4 ? 5 : 10;  // Five choose four, choose three or choose two.
    std::array<Positions, kCount> positions{};
    std::array<unsigned, kCount> masks{};
};
template <int kSize>
constexpr SetsOfSize<kSize> kSets = [] {
    SetsOfSize<kSize> sets;
    // The first card as the highest bit: counting down visits the sets in hand order.
    for (unsigned set = (1u << kRowSize) - 1, found = 0; set > 0; --set) {
        if (std::popcount(set) != kSize) continue;
        for (int index = 0, taken = 0; index < kRowSize; ++index) {
            if ((set >> (kRowSize - 1 - index) & 1) == 0) continue;
            sets.positions[found][taken++] = static_cast<std::uint8_t>(index);
            sets.masks[found] |= 1u << index;
        }
        ++found;
    }
    return sets;
}();

/// Sets side by side, eight to a vector of 16 bytes that every x86-64 has. Its comparisons give all ones where they
/// hold.
using Lanes = std::int16_t __attribute__((vector_size(16)));
using UnsignedLanes = std::uint16_t __attribute__((vector_size(16)));
constexpr int kLanes = sizeof(Lanes) / sizeof(std::int16_t);

/// The largest cost, up or down, with which the sets are weighed in lanes of 16 bits: a total of four such costs stays
/// within one step, so that a set's total with a step for each card beyond the first orders the sets by size first and
/// then by total.
constexpr int kNarrowCost = (1 << 11) - 1;
constexpr int kSizeStep = 1 << 13;

/// Every set of two to four places, the largest first and those of one size in hand order, as lanes: for each vector
/// and each place, all ones in the lanes of the sets that hold that place; for each size of hand, all ones in the
/// lanes of the sets that it holds; and each lane's size in steps, above any total. Past the last set, a lane holds
/// nothing; the places of single cards follow the sets in `sizes` and `positions`, so that any choice is one place.
struct PackedSets {
    static constexpr int kCount = SetsOfSize<4>::kCount + SetsOfSize<3>::kCount + SetsOfSize<2>::kCount;
    static constexpr int kSingles = kCount;  ///< And the hand's place after it.
    static constexpr int kVectors = (kCount + kLanes - 1) / kLanes;
    using Vectors = std::array<std::array<std::int16_t, kLanes>, kVectors>;
    alignas(Lanes) std::array<Vectors, kRowSize> holds{};
    alignas(Lanes) std::array<Vectors, kRowSize + 1> held{};
    alignas(Lanes) Vectors sizeSteps{};
    std::array<int, kVectors * kLanes> sizes{};
    std::array<unsigned, kVectors * kLanes> masks{};
    std::array<Positions, kVectors * kLanes> positions{};
};
constexpr PackedSets kPacked = [] {
    PackedSets packed;
    int lane = 0;
    const auto add = [&](const auto& sets, int size) {
        for (int set = 0; set < sets.kCount; ++set, ++lane) {
            const unsigned mask = sets.masks[set];
            for (int place = 0; place < kRowSize; ++place) {
                packed.holds[place][lane / kLanes][lane % kLanes] = (mask >> place & 1) != 0 ? -1 : 0;
            }
            for (int cards = 0; cards <= kRowSize; ++cards) {
                packed.held[cards][lane / kLanes][lane % kLanes] = mask >> cards == 0 ? -1 : 0;
            }
            packed.sizeSteps[lane / kLanes][lane % kLanes] = static_cast<std::int16_t>((size - 1) * kSizeStep);
            packed.sizes[lane] = size;
            packed.masks[lane] = mask;
            packed.positions[lane] = sets.positions[set];
        }
    };
    add(kSets<4>, 4);
    add(kSets<3>, 3);
    add(kSets<2>, 2);
    for (int place = 0; place < kRowSize; ++place) {
        packed.sizes[packed.kSingles + place] = 1;
        packed.positions[packed.kSingles + place][0] = static_cast<std::uint8_t>(place);
    }
    return packed;
}();
static_assert(PackedSets::kSingles + kRowSize <= PackedSets::kVectors * kLanes);
static_assert(kLargestChoice * kSizeStep <= std::numeric_limits<std::int16_t>::max() + 1);
static_assert(kLargestChoice * kNarrowCost < kSizeStep);

Lanes load(const std::array<std::int16_t, kLanes>& lanes) {
    Lanes loaded;
    std::memcpy(&loaded, lanes.data(), sizeof(loaded));
    return loaded;
}

__m128i bits(Lanes lanes) { return __m128i(lanes); }

Lanes larger(Lanes first, Lanes second) { return Lanes(_mm_max_epi16(bits(first), bits(second))); }

/// Each lane, the largest of all.
Lanes largestLane(Lanes lanes) {
    constexpr int kSwap = _MM_SHUFFLE(2, 3, 0, 1);
    lanes = larger(lanes, Lanes(_mm_shuffle_epi32(bits(lanes), _MM_SHUFFLE(1, 0, 3, 2))));
    lanes = larger(lanes, Lanes(_mm_shuffle_epi32(bits(lanes), kSwap)));
    return larger(lanes, Lanes(_mm_shufflehi_epi16(_mm_shufflelo_epi16(bits(lanes), kSwap), kSwap)));
}

/// A bit for each lane of the two that holds all ones, those of the first lowest.
unsigned lanesSet(Lanes first, Lanes second) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(bits(first), bits(second))));
}

/// The hand as the choice reads it: each place's cost (0 past the last card) and how many cards it holds.
struct HandCosts {
    std::array<int, kRowSize> costs{};
    int cards = 0;
    unsigned budget = 0;  ///< Nothing above it, nor anything free, is chosen: a total counts if total - 1 < budget.
};

/// The place in kPacked of the largest affordable set, the dearest of those and the first of equals; -1 for none.
/// Every set is weighed at once, with no branch: which one wins is all but unpredictable. Each cost is within
/// kNarrowCost either way.
int bestSet(const HandCosts& hand) {
    constexpr const PackedSets& packed = kPacked;
    static_assert(packed.kVectors == 4);
    constexpr std::uint16_t kTop = 1u << 15;
    constexpr std::uint16_t kBelow = kTop - 1;  // Less one, moved down by half the range.
    // Held below the largest lane, which no total comes near, and moved down as well, so that a signed comparison tests
    // as unsigned.
    const unsigned budget = std::min<unsigned>(hand.budget, std::numeric_limits<std::int16_t>::max());
    const Lanes movedDown = Lanes{} + static_cast<std::int16_t>(static_cast<std::uint16_t>(budget + kTop));
    std::array<Lanes, kRowSize> costs{};
    for (int place = 0; place < kRowSize; ++place) {
        costs[place] = Lanes{} + static_cast<std::int16_t>(hand.costs[place]);
    }
    std::array<Lanes, packed.kVectors> weights{};
    for (int vector = 0; vector < packed.kVectors; ++vector) {
        Lanes total{};
        for (int place = 0; place < kRowSize; ++place) total += costs[place] & load(packed.holds[place][vector]);
        const Lanes paid = Lanes(UnsignedLanes(total) + kBelow) < movedDown;
        // Above 0 where it counts, else 0.
        weights[vector] = (total + load(packed.sizeSteps[vector])) & load(packed.held[hand.cards][vector]) & paid;
    }
    const Lanes best = largestLane(larger(larger(weights[0], weights[1]), larger(weights[2], weights[3])));
    if (best[0] == 0) return -1;
    const unsigned dearest = lanesSet(Lanes(weights[0] == best), Lanes(weights[1] == best)) |
                             lanesSet(Lanes(weights[2] == best), Lanes(weights[3] == best)) << (2 * kLanes);
    return std::countr_zero(dearest);
}

/// The same for any costs, one set after another.
int bestSetOneByOne(const HandCosts& hand) {
    int best = -1;
    std::int64_t bestWeight = 0;
    for (int set = 0; set < kPacked.kCount; ++set) {
        if (kPacked.masks[set] >> hand.cards != 0) continue;
        std::int64_t total = 0;
        for (int taken = 0; taken < kPacked.sizes[set]; ++taken) total += hand.costs[kPacked.positions[set][taken]];
        if (total < 1 || total > hand.budget) continue;
        const std::int64_t weight =
            std::int64_t{kPacked.sizes[set]} << std::numeric_limits<std::uint32_t>::digits | total;
        if (weight > bestWeight) {
            best = set;
            bestWeight = weight;
        }
    }
    return best;
}

/// The single card to play, as its place in kPacked; -1 for none.
int bestSingle(const Side& side, const std::array<int, kRowSize>& costs) {
    int best = -1;
    int bestCost = 0;
    int bestAttack = 0;  // Carries over from cheaper cards.
    for (int index = 0; index < side.hand.size(); ++index) {
        const Card* card = side.hand[index];
        if (costs[index] <= side.budget && costs[index] > bestCost) {
            best = kPacked.kSingles + index;
            bestCost = costs[index];
        }
        if (costs[index] == bestCost && card->atk > bestAttack) {
            best = kPacked.kSingles + index;
            bestAttack = card->atk;
        }
    }
    return best;
}

/// Reads the hand into `hand` and tells the choice as its place in kPacked: a set, or a single card; -1 for none.
int choose(const Side& side, HandCosts& hand) {
    const CardProfile& catalogue = CardProfile::share();
    hand = {.cards = side.hand.size(), .budget = static_cast<unsigned>(std::max(side.budget, 0))};
    int affordable = 0;
    bool costBelowZero = false;
    bool narrow = true;
    for (int index = 0; const Card* card : side.hand) {
        const int cost = catalogue.costWithRebirth(*card);
        hand.costs[index++] = cost;
        affordable += cost <= side.budget;
        costBelowZero |= cost < 0;
        narrow &= static_cast<unsigned>(cost) + kNarrowCost <= 2 * kNarrowCost;
    }
    // With no cost below 0, a set within the budget holds only cards within it, so that a set needs two of those.
    if (costBelowZero || affordable > 1) {
        const int set = narrow ? bestSet(hand) : bestSetOneByOne(hand);
        if (set >= 0) return set;
    }
    return bestSingle(side, hand.costs);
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
    // The sides of a new battle are empty: written into in place, not made anew and moved in.
    const auto enter = [](Side& side, int level, int life, int maxLife) {
        side.level = level;
        side.life = life;
        side.maxLife = maxLife;
    };
    enter(battle.player, hero().level, hero().life, hero().maxLife);
    enter(battle.opponent, enemy().level, enemy().life, enemy().maxLife);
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
    Card* card = side.deck[side.drawn++];
    side.hand.push_back(card);
    return card;
}

ShortList<Card*> FightingAI(const Side& side) {
    HandCosts hand;
    const int chosen = choose(side, hand);
    ShortList<Card*> choice;
    for (int taken = 0; chosen >= 0 && taken < kPacked.sizes[chosen]; ++taken) {
        choice.push_back(side.hand[kPacked.positions[chosen][taken]]);
    }
    return choice;
}

Play nextPlay(const Side& side) {
    HandCosts hand;
    const int chosen = choose(side, hand);
    if (chosen < 0) return {};
    // With no cost and no budget below 0, always the first.
    for (int taken = 0; taken < kPacked.sizes[chosen]; ++taken) {
        const int place = kPacked.positions[chosen][taken];
        const int cost = hand.costs[place];
        if (cost <= side.budget) return {.card = side.hand[place], .place = place, .cost = cost};
    }
    return {};
}

bool isAddMyCardFighting(const Side& side) {
    return std::ranges::any_of(side.hand, [&](const Card* card) { return side.canAfford(*card); });
}

bool getMyAllCardDeth(const Battle& battle) { return battle.outOfRounds || isBeaten(battle.player); }

bool getEnemyAllCardDeth(const Battle& battle) { return isBeaten(battle.opponent); }

void RemoveDeathAtkCard(Battle& battle) {
    for (Side* side : {&battle.player, &battle.opponent}) {
        // By hand, so that it is inlined: it runs at the end of every turn in which a card died.
        BoardRow& field = side->field;
        auto kept = field.begin();
        for (Card* card : field) {
            *kept = card;
            kept += card->isAlive();
        }
        field.erase(kept, field.end());
    }
}

void MyCardsDataOrg() { hero().setLife(hero().maxLife); }

}  // namespace game::FightingLogic
