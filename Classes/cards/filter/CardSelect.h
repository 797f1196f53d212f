// The panel that filters and sorts the cards of the screen beneath it.
#pragma once

#include <vector>

#include "Classes/cards/filter/FilterMode.h"
#include "Classes/foundation/model/Card.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class CardSelectLayerDeletage {
public:
    virtual ~CardSelectLayerDeletage() = default;
    virtual void removeCardSelect(const CardList& /*cards*/, const std::vector<int>& /*stars*/) {}
};

class CardSelect : public Screen {
public:
    static Ptr<CardSelect> create() { return make<CardSelect>(); }

    /// Before init: the cards of FilterMode::GivenCards.
    void setGivenCards(const CardList& /*cards*/) {}                                               // TODO
    void init(CardSelectLayerDeletage* owner, FilterMode /*mode*/) { owner_ = weakOwner(owner); }  // TODO

private:
    Weak<CardSelectLayerDeletage> owner_;
};

}  // namespace game
