// The screen where equipment is made from a drawing and materials.
#pragma once

#include "Classes/cards/equipment/WorkshopScreen.h"
#include "Classes/hub/HubCodes.h"
#include "Classes/shop/share/WeiBoShareView.h"

namespace engine {
class ScrollView;
}

namespace game {

class MakingPanel;

class EquipmentLayerDeleta {
public:
    virtual ~EquipmentLayerDeleta() = default;
    virtual void EquipLayer_HlepBack(TutorialStep /*step*/) {}
};

class EquipmentLayer : public WorkshopScreen, public WeiBoShareViewDeletage {
public:
    static Ptr<EquipmentLayer> create() { return make<EquipmentLayer>(); }

    /// Only while the making tutorial runs.
    void setOwner(EquipmentLayerDeleta* owner) { owner_ = weakOwner(owner); }
    void initface();
    /// The frame bar's make button.
    void Production_btn();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch&) override { endDrag(); }

    void RemoveEqinfoLayer(bool sellPressed, int count) override;
    void RemoveWeiBoViewLayer() override;

private:
    void initScroll(Node& frame);
    void initTuziScroll();
    void showMaterials() override;

    void takeUp(Point start);
    void endDrag();
    void place(Node& tile);
    void tapped(Point start);

    /// The key of the message that says why nothing can be made, or null.
    const char* obstacle() const;
    void UpdateHandleCompoundComplete(const Reply& reply);
    void made(const std::string& pieceId);
    void offerShare(int level);
    void report(TutorialStep step);

    Weak<EquipmentLayerDeleta> owner_;
    Weak<MakingPanel> panel_;
    Weak<AmountPlate> stone_;
    Weak<ScrollView> drawings_;
    Weak<ScrollView> materials_;
    Weak<Node> sharePanel_;

    /// The drawing in the slot, and its tile. Taking up another changes neither until it is dropped there.
    Ptr<DrawingData> selected_;
    Weak<Node> pickedTile_;
    Weak<Node> draggedTile_;
    Weak<Node> dragPicture_;
    bool scrolled_ = false;
};

}  // namespace game
