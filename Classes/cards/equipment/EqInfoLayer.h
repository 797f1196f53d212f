// The popup that shows one material and lets the player choose how many to sell. Its owner does the selling.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class EqInfoLayerDelegate {
public:
    virtual ~EqInfoLayerDelegate() = default;
    /// The owner removes the popup. `sell` says that the sell button closed it.
    virtual void RemoveEqinfoLayer(bool /*sell*/, int /*count*/) {}
};

class EqInfoLayer : public Popup {
public:
    enum class Mode { Sell, View };

    static Ptr<EqInfoLayer> create() { return make<EqInfoLayer>(); }

    EqInfoLayer() : Popup(0) {}

    /// The material is read only here, so it may be gone before the popup is.
    void initWithCail(const MaterialData& material, EqInfoLayerDelegate* owner, Mode mode);

    bool touchBegan(const Touch& touch) override;

private:
    void addSlider(int held);
    void sale_btn(bool enabled);
    void valueChanged(float value);
    void removeCardInfo(bool sell);

    Weak<EqInfoLayerDelegate> owner_;
    Weak<Sprite> panel_;
    Weak<Label> quantityLabel_;
    Weak<Label> priceLabel_;
    int quantity_ = 1;
    int unitPrice_ = 0;
};

}  // namespace game
