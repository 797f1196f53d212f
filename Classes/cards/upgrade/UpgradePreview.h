// What feeding some cards to another would cost and bring.
#pragma once

#include "Classes/foundation/model/Card.h"

namespace game {

struct UpgradePreview {
    struct Range {
        int least = 0;
        int most = 0;
    };

    /// For a card of the player's own: the gains grow from its numbers without equipment and training.
    static UpgradePreview of(const Card& target, const CardList& materials);

    int experience = 0;
    int cost = 0;
    int levels = 0;
    Range life;
    Range attack;
};

bool isAtMaxLevel(const Card& card);
/// What the card still lacks of the experience for its highest level.
int experienceToMaxLevel(const Card& card);

}  // namespace game
