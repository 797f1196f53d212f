// The screen where a piece of equipment is upgraded for gold.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class EquipmentUpLayerDeletage {
public:
    virtual ~EquipmentUpLayerDeletage() = default;
    /// The tutorial's piece has been placed.
    virtual void help_back() {}
};

class EquipmentUpLayer : public Screen {
public:
    static Ptr<EquipmentUpLayer> create() { return make<EquipmentUpLayer>(); }

    void setOwner(EquipmentUpLayerDeletage* owner) { owner_ = weakOwner(owner); }
    void interfaceTemp() {}  // TODO
    /// The frame bar's upgrade button.
    void Updata_btn() {}  // TODO

private:
    Weak<EquipmentUpLayerDeletage> owner_;
};

}  // namespace game
