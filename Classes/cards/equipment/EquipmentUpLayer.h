// The screen where a piece of equipment is upgraded for gold.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class AmountPlate;
class EquipmentShelf;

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
    void interfaceTemp();
    /// The frame bar's upgrade button.
    void Updata_btn();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch&) override { endDrag(); }

private:
    /// Returns the piece that was dragged, if any.
    Ptr<Equipment> endDrag();
    void clearEquipeLevelUpInfo();
    /// Shows the selected piece in the slot, with what its next level brings and costs.
    void ShowUpInfo();

    /// The key of the message that says why nothing can be upgraded, or null.
    const char* obstacle() const;
    void UpdateHandleUpgradeEqComplete(const Reply& reply);
    void takeOutcome(const Reply& reply);
    void eq_upAtion();
    void addtipsSpr(const std::string& message);

    Weak<EquipmentUpLayerDeletage> owner_;
    Weak<EquipmentShelf> shelf_;
    Weak<AmountPlate> gold_;
    Weak<Sprite> panel_;
    Weak<Node> preview_;
    Weak<Node> noneMark_;
    Weak<Node> effect_;
    Weak<Node> dragPicture_;
    Ptr<Equipment> pressed_;
    Ptr<Equipment> selected_;
};

}  // namespace game
