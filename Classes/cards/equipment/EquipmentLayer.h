// The screen where equipment is made from a drawing and materials.
#pragma once

#include "Classes/foundation/ui/Screen.h"
#include "Classes/hub/HubCodes.h"

namespace game {

class EquipmentLayerDeleta {
public:
    virtual ~EquipmentLayerDeleta() = default;
    virtual void EquipLayer_HlepBack(TutorialStep /*step*/) {}
};

class EquipmentLayer : public Screen {
public:
    static Ptr<EquipmentLayer> create() { return make<EquipmentLayer>(); }

    /// Only while the making tutorial runs.
    void setOwner(EquipmentLayerDeleta* owner) { owner_ = weakOwner(owner); }
    void initface() {}  // TODO
    /// The frame bar's make button.
    void Production_btn() {}  // TODO

private:
    Weak<EquipmentLayerDeleta> owner_;
};

}  // namespace game
