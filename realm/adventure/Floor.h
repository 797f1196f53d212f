// A floor of the tower, as "tables/tower.json" describes it.
#pragma once

#include "realm/core/Reply.h"
#include "realm/model/Reward.h"

namespace realm {

class Catalogue;

class Floor {
public:
    /// Floors count from 1. One that the tower lacks is refused.
    Floor(const Catalogue& catalogue, int number);
    static int count(const Catalogue& catalogue);

    int number() const { return number_; }
    int gold() const { return row_["gold"].toInt(); }
    int experience() const { return row_["experience"].toInt(); }
    int trainingItem() const { return row_["groom"].toInt(); }

    /// Its entry in the "info" of getTowerInfo.php.
    Reply info() const;
    /// The members of TowerCard.php.
    Reply opponent(int language) const;

private:
    const Catalogue& catalogue_;
    int number_;
    const engine::Json& row_;
};

}  // namespace realm
