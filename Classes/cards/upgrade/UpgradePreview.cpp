/*
 * Works out what a choice of materials costs and yields, from the rules in CardProfile and the
 * hero's base numbers. UpgradePreview::of changes neither target nor materials, so it can be asked
 * again for every new choice.
 */
#include "Classes/cards/upgrade/UpgradePreview.h"

#include "Classes/foundation/model/CardProfile.h"
#include "Classes/foundation/model/Hero.h"

namespace game {
namespace {

int maxLevelOf(const Card& card) { return CardProfile::share().getCardMaxLevel(card.star, card.born); }

int needAt(const Card& card, int level) {
    return CardProfile::share().getUpgradeExp(card.star, level, card.born, true);
}

// Growth compounds per level and the fraction is cut off at the end: base 100 at 0.5 for two
// levels gives 100 * (2.25 - 1) = 125. No levels give 0.
int gain(int base, float perLevel, int levels) {
    float growth = 1;
    for (int i = 0; i < levels; ++i) growth *= 1 + perLevel;
    return static_cast<int>(base * (growth - 1));
}

}  // namespace

UpgradePreview UpgradePreview::of(const Card& target, const CardList& materials) {
    const CardProfile& rules = CardProfile::share();
    const int star = target.star;
    const int born = target.born;

    UpgradePreview preview;
    for (const Card* material : materials) {
        // With false the table gives what a material is worth; needAt passes true for what a level
        // requires.
        const int given = rules.getUpgradeExp(material->star, material->level, material->born, false);
        preview.experience += given;
        // In single precision and cut off after each card, as the server counts.
        preview.cost = static_cast<int>(preview.cost + rules.getUpgradeGold(star, born) * given);
    }

    int left = target.exp + preview.experience;
    // With 30 held, 200 given and needs of 100 and 150, 230 pays for the first level and the
    // remaining 130 not for the second: one level.
    for (int level = target.level; level < maxLevelOf(target) && left >= needAt(target, level); ++level) {
        left -= needAt(target, level);
        ++preview.levels;
    }

    const auto range = [&](int base, float least, float most) {
        return Range{gain(base, least, preview.levels), gain(base, most, preview.levels)};
    };
    preview.life = range(hero().baseLife(target), rules.getUpMinHP(star, born), rules.getUpMaxHP(star, born));
    preview.attack = range(hero().baseAttack(target), rules.getUpMinATK(star, born), rules.getUpMaxATK(star, born));
    return preview;
}

bool isAtMaxLevel(const Card& card) { return card.level >= maxLevelOf(card); }

// Meant for cards below the highest level; at it the loop adds nothing and the result is minus the
// card's experience.
int experienceToMaxLevel(const Card& card) {
    int total = -card.exp;
    for (int level = card.level; level < maxLevelOf(card); ++level) total += needAt(card, level);
    return total;
}

}  // namespace game
