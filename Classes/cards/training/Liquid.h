// One of the eight kinds of training liquid: 1 to 4 raise life, 5 to 8 attack.
#pragma once

#include <string>

#include "Classes/foundation/model/Card.h"

namespace game {

struct Liquid {
    static constexpr int kStrengths = CardGroom::kStepCount;
    static constexpr int kKinds = 2 * kStrengths;

    int kind = 0;

    bool raisesLife() const { return kind <= kStrengths; }
    /// 0 to 3.
    int strength() const { return (kind - 1) % kStrengths; }
    /// What one successful training adds.
    int gain() const { return raisesLife() ? 2 * kind : kind - kStrengths; }
    std::string picture(bool usable = true) const;
    std::string getGroomName() const;

    int held() const;
    /// The held count stops at 0.
    void updatePlayerGroomNumber(int change) const;
    /// Whether any is held, and the card, if there is one, can take more of this kind.
    bool isUsableOn(const Card* card) const;
};

}  // namespace game
