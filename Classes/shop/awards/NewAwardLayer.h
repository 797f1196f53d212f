// The awards centre: login awards, achievements and daily tasks.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class SceneFrameViewLayer;

class NewAwardLayerDeletage {
public:
    virtual ~NewAwardLayerDeletage() = default;
    /// With `refresh` the player goes back, without it to the shop's recharge tab.
    virtual void backFromAwardLayer(bool /*refresh*/) {}
    virtual void AwardGoShopLayer() {}
    virtual void Award_Help_bakc() {}
};

class NewAwardLayer : public Screen {
public:
    static Ptr<NewAwardLayer> create() { return make<NewAwardLayer>(); }

    void initface(NewAwardLayerDeletage* owner, SceneFrameViewLayer* /*bar*/) { owner_ = weakOwner(owner); }  // TODO
    /// Refreshes the award counters, and then tells the owner.
    void backBtn() {
        if (owner_) owner_->backFromAwardLayer(true);
    }  // TODO

private:
    Weak<NewAwardLayerDeletage> owner_;
};

}  // namespace game
