/*
 * Rebuilds all the tiles on each refresh, so pictures and counts follow the held liquids and the
 * card. The tile's tag carries the kind, which liquidAt reads back to tell what was touched.
 */
#include "Classes/cards/training/LiquidPanel.h"

namespace game {

void LiquidPanel::showCardGroomsData(const Card* card) {
    constexpr Colour kNameColour{182, 167, 126};
    removeAllChildren();
    for (int kind = 1; kind <= Liquid::kKinds; ++kind) {
        const Liquid liquid{kind};
        const auto tile = sprite("upGD-iconBG.png");
        tile->add(sprite(liquid.picture(liquid.isUsableOn(card)))).atFraction(0.5f, 0.65f);
        tile->add(fitted(label(liquid.getGroomName(), 10, kNameColour), 0.92f * tile->width())).atFraction(0.5f, 0.24f);
        tile->add(label(format("X {}", liquid.held()), 14)).atFraction(0.5f, 0.1f);

        const float pitch = tile->width() + 0.015f * width();
        // Life liquids fill the upper row and attack the lower; kinds 2 and 6 both have strength 1
        // and so share the second column.
        add(tile, 1, kind)
            .anchor(0, 0.5f)
            .at(size().at(0.09f, liquid.raisesLife() ? 0.71f : 0.3f) + Point(liquid.strength() * pitch, 0));
    }
}

std::optional<Liquid> LiquidPanel::liquidAt(Point world) const {
    for (const Ptr<Node>& tile : children()) {
        if (tile->contains(world)) return Liquid{tile->tag()};
    }
    return std::nullopt;
}

}  // namespace game
