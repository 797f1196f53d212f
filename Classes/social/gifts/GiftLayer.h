// The popup where gift codes and invitation codes are redeemed.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class GiftLayerDelegate {
public:
    virtual ~GiftLayerDelegate() = default;
    virtual void removeCodeGiftLayer() {}
    /// A code was redeemed. With `done` there is nothing left to redeem.
    virtual void refreshGiftAndAward(bool /*done*/) {}
};

class GiftLayer : public Screen {
public:
    static Ptr<GiftLayer> create() { return make<GiftLayer>(); }

    void initWithDelegate(GiftLayerDelegate* owner) { owner_ = weakOwner(owner); }  // TODO

private:
    Weak<GiftLayerDelegate> owner_;
};

}  // namespace game
