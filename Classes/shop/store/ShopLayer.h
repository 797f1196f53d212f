// The shop: gems, card draws and the mall.
#pragma once

#include "Classes/foundation/ui/Screen.h"
#include "Classes/shop/store/Shop_Action.h"

namespace game {

class HelpLayer;
class SceneFrameViewLayer;

class ShopLayer : public Screen {
public:
    static Ptr<ShopLayer> create() { return make<ShopLayer>(); }

    /// Before initWithFirstAction: the overlay on which the first card draw is guided.
    void setHelpLayer(HelpLayer* /*overlay*/) {}                                    // TODO
    void initWithFirstAction(Shop_Action /*tab*/, SceneFrameViewLayer* /*bar*/) {}  // TODO
};

}  // namespace game
