// The training screen's shelf: the eight liquids, and how many of each the player holds.
#pragma once

#include <optional>

#include "Classes/cards/training/Liquid.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {

class LiquidPanel : public Sprite {
public:
    LiquidPanel() : Sprite(downloadPath("smallcards-bg.png")) {}

    /// Greys what cannot be used on the card, which may be null.
    void showCardGroomsData(const Card* card);
    std::optional<Liquid> liquidAt(Point world) const;
};

}  // namespace game
