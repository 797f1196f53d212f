// The card upgrade screen: other cards are fed to one card for experience.
#pragma once

#include <vector>

#include "Classes/cards/filter/FilterMode.h"
#include "Classes/foundation/model/Card.h"
#include "Classes/foundation/ui/Screen.h"
#include "Classes/hub/HubCodes.h"

namespace game {

class CardUpdateDelegate {
public:
    virtual ~CardUpdateDelegate() = default;
    virtual void CardUp_Help_back(TutorialStep /*step*/) {}
};

class CardUpdate : public Screen {
public:
    static Ptr<CardUpdate> create() { return make<CardUpdate>(); }

    void setOwner(CardUpdateDelegate* owner) { owner_ = weakOwner(owner); }
    void initCardUpdateLayerWithDelegate() {}  // TODO
    /// The frame bar's upgrade button.
    void upGrade_Event() {}                                          // TODO
    FilterMode getShowCardType() const { return FilterMode::Deck; }  // TODO
    CardList getFreeCardsAndExpCards() { return {}; }                // TODO
    /// The result of the filter.
    void showSelectedCard(const CardList& /*cards*/, const std::vector<int>& /*stars*/) {}  // TODO

private:
    Weak<CardUpdateDelegate> owner_;
};

}  // namespace game
