// The popup where gems are exchanged for gold.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class GemExchangeGoldLayerDeletage {
public:
    virtual ~GemExchangeGoldLayerDeletage() = default;
    virtual void RefreshGemAndGold() {}
    /// The popup has closed.
    virtual void refresh_award() {}
    virtual void GoVIPLayer() {}
    virtual void GoShop() {}
};

class GemExchangeGoldLayer : public Screen {
public:
    static Ptr<GemExchangeGoldLayer> create() { return make<GemExchangeGoldLayer>(); }

    void setOwner(GemExchangeGoldLayerDeletage* owner) { owner_ = weakOwner(owner); }

private:
    Weak<GemExchangeGoldLayerDeletage> owner_;
};

}  // namespace game
