// What a player's level and VIP level allow.
#pragma once

#include <cstdint>

namespace realm {

constexpr int kMaxPlayerLevel = 80;
constexpr int kMaxVipLevel = 10;

struct LevelBenefits {
    int life;
    int deckSlots;
    int bagSlots;
    int costLimit;
    int friendLimit;
    /// Paid on reaching the level.
    int gold;
};

LevelBenefits benefitsAt(int level);
/// The experience between this level and the next: 100 at level 1, and 50 more with each level up to 10.
int experienceSpan(int level);
/// The total experience at which the level begins.
int experienceAt(int level);

struct VipBenefits {
    /// The points at which the level begins.
    int points;
    // Each day's allowance:
    int stageSweeps;
    int towerSweeps;
    int staminaPurchases;
};

const VipBenefits& vipBenefitsAt(int vipLevel);
int vipLevelFor(std::int64_t points);

}  // namespace realm
