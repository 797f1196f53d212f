// The training screen: liquids raise a card's attack and life.
#pragma once

#include "Classes/cards/filter/FilterMode.h"
#include "Classes/foundation/model/Card.h"
#include "Classes/foundation/ui/Screen.h"
#include "Classes/hub/HubCodes.h"

namespace game {

class CardsCultureDeletage {
public:
    virtual ~CardsCultureDeletage() = default;
    virtual void PeiYang_Bakc_Help(TutorialStep /*step*/) {}
};

class CardsCultureNewLayer : public Screen {
public:
    static Ptr<CardsCultureNewLayer> create() {
        auto layer = make<CardsCultureNewLayer>();
        live_ = layer;
        return layer;  // TODO
    }
    /// The live one, or null.
    static CardsCultureNewLayer* shareCardsCulture() { return live_; }

    void setOwner(CardsCultureDeletage* owner) { owner_ = weakOwner(owner); }
    /// The frame bar's train button.
    void updateBtnSelected() {}                                   // TODO
    FilterMode getCardsType() const { return FilterMode::Deck; }  // TODO
    /// The result of the filter.
    void setCardSelectType(const CardList& /*cards*/) {}  // TODO

private:
    inline static Weak<CardsCultureNewLayer> live_;
    Weak<CardsCultureDeletage> owner_;
};

}  // namespace game
