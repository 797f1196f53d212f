// A chapter's stage list. It also hosts the story's dialogues.
#pragma once

#include "Classes/foundation/ui/Screen.h"
#include "Classes/shop/store/Shop_Action.h"

namespace game {

class showMapPointsLayerDelegate {
public:
    virtual ~showMapPointsLayerDelegate() = default;
    virtual void addPoinsShop(Shop_Action /*tab*/) {}
    /// Shows the tutorial step that is due, or else the stage list.
    virtual void Help() {}
    /// Opens the current chapter's stage list.
    virtual void addPoinsLayer() {}
};

class showMapPointsLayer : public Screen {
public:
    static Ptr<showMapPointsLayer> create() { return make<showMapPointsLayer>(); }

    void setOwner(showMapPointsLayerDelegate* owner) { owner_ = weakOwner(owner); }
    void init(int /*chapter*/) {}  // TODO
    /// In place of init: goes on with the story where the player stands.
    void GoOnDialogue() {}  // TODO

private:
    Weak<showMapPointsLayerDelegate> owner_;
};

}  // namespace game
