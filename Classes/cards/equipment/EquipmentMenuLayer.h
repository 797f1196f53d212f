// The equipment menu: wear, make, upgrade and sell.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

// The empty bodies let an owner override only the choices it handles.
class EquipmentMenuLayerDelegate {
public:
    virtual ~EquipmentMenuLayerDelegate() = default;
    virtual void addWearEquipment() {}
    virtual void addSynthesisequipment() {}
    virtual void addEquipmentUp() {}
    virtual void addEquipmentSell() {}
};

class EquipmentMenuLayer : public Screen {
public:
    static Ptr<EquipmentMenuLayer> create() { return make<EquipmentMenuLayer>(); }

    // Builds the buttons at once, so it is meant to be called a single time after create().
    void init(EquipmentMenuLayerDelegate* owner);

private:
    void initUI();

    // Does not keep the owner alive; tested before each choice is passed on.
    Weak<EquipmentMenuLayerDelegate> owner_;
};

}  // namespace game
