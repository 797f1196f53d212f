// The deck editor.
#pragma once

#include <vector>

#include "Classes/foundation/model/Card.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class EditMyCardDelegate {
public:
    virtual ~EditMyCardDelegate() = default;
    virtual void removeEditMyCardLayer() {}
    /// A card was added during the tutorial of level 1, 3 or 5.
    virtual void CardEide_addHelp(int /*level*/) {}
};

class EditMyCard : public Screen {
public:
    static Ptr<EditMyCard> create() { return make<EditMyCard>(); }

    void initEditMyCardWithDelegate(EditMyCardDelegate* owner) { owner_ = weakOwner(owner); }  // TODO
    /// Saves the deck if it changed, and then tells the owner.
    void saveCardOrder() {
        if (owner_) owner_->removeEditMyCardLayer();
    }  // TODO
    /// The result of the filter.
    void showSelectedFreeCard(const CardList& /*cards*/, const std::vector<int>& /*stars*/) {}  // TODO

private:
    Weak<EditMyCardDelegate> owner_;
};

}  // namespace game
