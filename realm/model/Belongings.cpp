/*
 * Works out a card's numbers from its catalogue kind, level, rebirth state and training.
 */
#include "realm/model/Belongings.h"

#include <cmath>

namespace realm {

Strength Card::trained() const {
    Strength total{life, attack};
    for (int step = 1; step <= kTrainingSteps; ++step) {
        // Later steps weigh more, and life counts double: 3 in the second step adds 2 * 2 * 3 = 12
        // life or 2 * 3 = 6 attack.
        total.life += 2 * step * lifeTraining[step - 1];
        total.attack += step * attackTraining[step - 1];
    }
    return total;
}

Card makeCard(const Catalogue& catalogue, int kind, int level, bool reborn) {
    Card card{.kind = &catalogue.card(kind), .level = level};
    card.born = card.kind->isExperience() ? -1 : static_cast<int>(reborn);
    const Grade grade = catalogue.grade(card.kind->stars, card.born);
    const Grade firstLife = catalogue.grade(card.kind->stars, 0);
    // Rebirth raises the base first, then levels compound, with one rounding at the end. Base 100,
    // rebirth mean 0.2, level mean 0.1 and level 2 give 120 * 1.21 = 145.2, so 145.
    const auto grown = [&](int base, const Growth& perLevel, const Growth& byRebirth) {
        const double start = card.born == 1 ? base * (1 + byRebirth.mean()) : base;
        return static_cast<int>(std::lround(start * std::pow(1 + perLevel.mean(), level)));
    };
    card.life = grown(card.kind->life, grade.life, firstLife.rebirthLife);
    card.attack = grown(card.kind->attack, grade.attack, firstLife.rebirthAttack);
    return card;
}

int deckCost(const Catalogue& catalogue, const Card& card) {
    return card.kind->cost + catalogue.grade(card.kind->stars, card.born).extraCost;
}

}  // namespace realm
