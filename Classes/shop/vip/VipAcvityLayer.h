// The VIP privileges and the page of current activities.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class VipAcvityLayerDeletage {
public:
    virtual ~VipAcvityLayerDeletage() = default;
    virtual void RemoveVipAcvityLayerDeletage() {}
    virtual void getMoreGems() {}
};

class VipAcvityLayer : public Screen {
public:
    static Ptr<VipAcvityLayer> create() { return make<VipAcvityLayer>(); }

    void initVipAcvityLayer(VipAcvityLayerDeletage* owner, bool /*withActivities*/) {
        owner_ = weakOwner(owner);
    }  // TODO

private:
    Weak<VipAcvityLayerDeletage> owner_;
};

}  // namespace game
