// The button that shows a prize card's medium face.
#pragma once

#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {

inline void showCardFace(MenuItem& item, const Card& card, CostBadge cost) {
    const auto pressed = getFrontSprite(card, cost);
    pressed->setColour(colour::pressed);
    item.setNormal(getFrontSprite(card, cost));
    item.setPressed(pressed);
}

inline Ptr<MenuItem> cardFaceButton(const Card& card, CostBadge cost, Callback tapped) {
    auto item = make<MenuItem>(make<Node>(), nullptr, nullptr, std::move(tapped));
    showCardFace(*item, card, cost);
    return item;
}

}  // namespace game
