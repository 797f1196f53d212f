/*
 * Ties a liquid's kind to its picture, its name and the held count, which lives in the hero's
 * training items, so that copies of a Liquid see the same number.
 */
#include "Classes/cards/training/Liquid.h"

#include <algorithm>

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"

namespace game {
namespace {

constexpr int kMaxTrainingLevel = 10;

}  // namespace

std::string Liquid::picture(bool usable) const {
    // Kind 6, when not usable, has strength (6 - 1) % 4 = 1 and gives UPatk-lv1-off.png.
    return format("{}-lv{}{}.png", raisesLife() ? "UPhp" : "UPatk", strength(), usable ? "" : "-off");
}

std::string Liquid::getGroomName() const { return text(format("P_groom{}", kind)); }

int Liquid::held() const {
    const TowerDatea* item = hero().findTrainingItem(kind);
    return item ? item->count : 0;
}

void Liquid::updatePlayerGroomNumber(int change) const {
    if (TowerDatea* item = hero().findTrainingItem(kind)) item->count = std::max(0, item->count + change);
}

bool Liquid::isUsableOn(const Card* card) const {
    return held() > 0 && (!card || card->trainingLevel(kind) < kMaxTrainingLevel);
}

}  // namespace game
