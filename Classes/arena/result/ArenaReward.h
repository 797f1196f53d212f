// One award of an arena fight or season.
#pragma once

#include <string>

namespace game {

struct ArenaReward {
    enum class Type { Gold = 1, Material = 2, Gems = 3, Drawing = 4, TrainingItem = 5, Card = 6 };

    Type awardType{};
    /// A card's instance id, another item's catalogue key, 0 for gold and gems.
    int awardId = 0;
    std::string awardName;
    int awardNum = 0;
};

}  // namespace game
