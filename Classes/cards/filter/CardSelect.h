// The panel on which the player chooses the star grades that a card screen shows, and their order.
#pragma once

#include <vector>

#include "Classes/cards/filter/FilterMode.h"
#include "Classes/foundation/model/CardGeneralMethod.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class CardSelectLayerDeletage {
public:
    virtual ~CardSelectLayerDeletage() = default;
    /// The stars come in the order in which they were ticked. The owner removes the panel.
    virtual void removeCardSelect(const CardList& /*cards*/, const std::vector<int>& /*stars*/) {}
};

class CardSelect : public Screen {
public:
    static Ptr<CardSelect> create() { return make<CardSelect>(); }

    /// The cards of every mode but Deck and Bag.
    void setGivenCards(const CardList& cards) { given_ = cards; }
    void init(CardSelectLayerDeletage* owner, FilterMode mode);

    bool touchBegan(const Touch&) override { return true; }

private:
    void addButtons(Sprite& panel);
    MenuItem& addChoice(const char* picture, const std::string& caption, int tag, Callback tapped);
    void applyPresets();
    void setTicked(int tag, bool ticked);
    void disable(int tag);

    void toggleStar(int star);
    void chooseKey(CardSortKey key);
    void toggleOrder();
    CardList result() const;
    void backBtn();

    Weak<CardSelectLayerDeletage> owner_;
    Menu* menu_ = nullptr;
    MenuItem* orderButton_ = nullptr;
    Weak<Label> orderLabel_;
    CardList given_;
    std::vector<int> stars_;
    FilterMode mode_ = FilterMode::Bag;
    CardSortKey key_ = CardSortKey::Attack;
    bool ascending_ = true;
};

}  // namespace game
