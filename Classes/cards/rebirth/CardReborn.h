// The rebirth screen: a card at its top level absorbs its twins and starts again, stronger.
#pragma once

#include <vector>

#include "Classes/cards/filter/FilterMode.h"
#include "Classes/foundation/model/Card.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class CardReborn : public Screen {
public:
    static Ptr<CardReborn> create() {
        auto layer = make<CardReborn>();
        live_ = layer;
        return layer;  // TODO
    }
    /// The live one, or null.
    static CardReborn* shareCardReborn() { return live_; }

    /// The frame bar's rebirth button.
    void rebornIsPressed() {}                                                     // TODO
    FilterMode getShowCardType() const { return FilterMode::RebirthCandidates; }  // TODO
    /// What the filter works on: the candidates, or the materials for the card that is placed.
    CardList cardsToFilter() const { return {}; }  // TODO
    /// The result of the filter.
    void showSelectedCard(const CardList& /*cards*/, const std::vector<int>& /*stars*/) {}  // TODO

private:
    inline static Weak<CardReborn> live_;
};

}  // namespace game
