// The screen where equipment, drawings and materials are sold.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class EquipmentSellLayer : public Screen {
public:
    static Ptr<EquipmentSellLayer> create() { return make<EquipmentSellLayer>(); }

    void interfaceTemp() {}  // TODO
    // The frame bar's buttons
    void Sell_btn() {}    // TODO
    void Cancel_btn() {}  // TODO
};

}  // namespace game
