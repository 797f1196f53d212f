#include "realm/model/Levels.h"

#include <algorithm>

namespace realm {
namespace {

constexpr int kFirstDeckSlots = 3;
/// The tutorial and the chapter map announce a new slot at these levels.
constexpr int kSlotLevels[] = {3, 5, 10, 20, 25, 30, 35};
/// Levels come slower once the tutorial is over.
constexpr int kLastQuickLevel = 10;

// A point is a yuan paid; the VIP pages show the same thresholds. Stage sweeps open at VIP 2 and tower sweeps at VIP 3.
constexpr VipBenefits kVipLevels[kMaxVipLevel + 1] = {
    {0, 0, 0, 1},     {6, 0, 0, 2},     {50, 10, 0, 3},   {150, 15, 1, 4},    {300, 20, 1, 5},    {500, 25, 2, 6},
    {1000, 30, 2, 7}, {3000, 40, 3, 8}, {5000, 50, 3, 9}, {10000, 60, 4, 10}, {30000, 80, 5, 12},
};

}  // namespace

LevelBenefits benefitsAt(int level) {
    const auto slotsGained = std::ranges::count_if(kSlotLevels, [level](int from) { return level >= from; });
    return {.life = 1000 + 100 * (level - 1),
            .deckSlots = kFirstDeckSlots + static_cast<int>(slotsGained),
            .bagSlots = 60 + 2 * (level - 1),
            .costLimit = 20 + 3 * (level - 1),
            .friendLimit = 10 + level / 2,
            .gold = 500 * level};
}

int experienceSpan(int level) {
    const int slowLevels = std::max(0, level - kLastQuickLevel);
    return 50 * (level + 1) + 10 * slowLevels * slowLevels;
}

int experienceAt(int level) {
    int total = 0;
    for (int passed = 1; passed < level; ++passed) total += experienceSpan(passed);
    return total;
}

const VipBenefits& vipBenefitsAt(int vipLevel) { return kVipLevels[std::clamp(vipLevel, 0, kMaxVipLevel)]; }

int vipLevelFor(std::int64_t points) {
    int level = 0;
    while (level < kMaxVipLevel && points >= kVipLevels[level + 1].points) ++level;
    return level;
}

}  // namespace realm
