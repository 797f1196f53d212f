// The screen where spare cards are sold for gold.
#pragma once

#include <vector>

#include "Classes/foundation/model/Card.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class SellCard : public Screen {
public:
    static Ptr<SellCard> create() { return make<SellCard>(); }

    /// The frame bar's sell button.
    void sell_card_btn() {}  // TODO
    /// The result of the filter.
    void showSelectedCard(const CardList& /*cards*/, const std::vector<int>& /*stars*/) {}  // TODO
};

}  // namespace game
