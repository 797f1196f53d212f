/*
 * Shows a material with its price and a slider for the amount, then hands the decision to the
 * owner. The slider feeds valueChanged, which keeps quantity_ and both labels in step, and either
 * the sell button or a tap outside the panel ends in removeCardInfo. That call reports whether to
 * sell and how many; nothing is sold here.
 */
#include "Classes/cards/equipment/EqInfoLayer.h"

#include "Classes/foundation/ui/Flourishes.h"
#include "Classes/hub/HubCodes.h"
#include "engine/widgets/Slider.h"

namespace game {
namespace {

constexpr Colour kNameYellow{242, 222, 26};
constexpr Colour kSourceTan{201, 187, 152};
// The popup accepts touches all over the area left of the bar, its own controls included, so the
// slider and the sell menu get a priority of their own.
constexpr int kControlPriority = Popup::kPriority - 1;

}  // namespace

void EqInfoLayer::initWithCail(const MaterialData& material, EqInfoLayerDelegate* owner, Mode mode) {
    owner_ = weakOwner(owner);
    unitPrice_ = material.sale;

    Sprite& panel = *add(sprite("sell-sBG.png")).at(visible().centre());
    panel_ = &panel;
    panel.add(sprite(atPath(material.getPicName()))).atFraction(0.18f, 0.88f);
    panel.add(boldLabel(material.getmaNmae(), 12, kNameYellow)).anchor(0, 0.5f).atFraction(0.3f, 0.89f);
    panel.add(boldLabel(format("X {}", material.num), 14)).atFraction(0.38f, 0.85f);
    quantityLabel_ = panel.add(boldLabel("1", 24)).atFraction(0.52f, 0.73f);
    priceLabel_ = panel.add(boldLabel(std::to_string(unitPrice_), 14)).atFraction(0.75f, 0.83f);
    // View mode has no sell button, nor has Sell mode before the making tutorial is done. With
    // none held the button is there but disabled.
    if (mode == Mode::Sell && tutorial::done(tutorial::kEquipmentMaking)) sale_btn(material.num > 0);
    addSlider(material.num);

    panel.add(boldLabel(text("L_cldlgk"), 14, kSourceTan)).anchor(0, 0.5f).atFraction(0.1f, 0.45f);
    panel.add(boldLabel(material.getMaterialComeFrom(), exactly(18), kSourceTan)).atFraction(0.5f, 0.33f);
    panel.add(boxed(boldLabel(text("L_gbxq"), {26, 18}), {0.9 * panel.width(), 0}), 2)
        .atFraction(0.5f, 0.15f)
        .run(slowBlink());
}

void EqInfoLayer::addSlider(int held) {
    const auto slider =
        make<Slider>(downloadPath("sell-sBG_.png"), downloadPath("sell-sBG_.png"), downloadPath("sell-sBN.png"));
    slider->setTouchPriority(kControlPriority);
    slider->setRange(1, static_cast<float>(held));
    slider->onChange([this](float value) { valueChanged(value); });
    panel_->add(slider).anchor(0.5f, 1).atFraction(0.5f, 0.665f);
}

void EqInfoLayer::sale_btn(bool enabled) {
    const auto item = make<MenuItem>(sprite("Eq_sell_Btn.png"), nullptr, nullptr, [this] { removeCardInfo(true); });
    addCaption(*item, boldLabel(text("L_sell"), {language() == Language::German ? 18. : 22., 20}));
    item->setEnabled(enabled);
    // The menu is a child of the layer and not of the panel, so its place is worked out from the
    // panel's position, and panel_ must be set first.
    addMenu(*this, 2, kControlPriority).add(item).at(panel_->position() + panel_->size().at(0.27f, 0.41f));
}

void EqInfoLayer::valueChanged(float value) {
    // The slider gives fractions and the cast cuts them off: 3.9 counts as 3.
    quantity_ = static_cast<int>(value);
    quantityLabel_->setText(std::to_string(quantity_));
    // Multiplied in 64 bits, since amount times price may not fit an int.
    priceLabel_->setText(std::to_string(std::int64_t{quantity_} * unitPrice_));
}

bool EqInfoLayer::touchBegan(const Touch& touch) {
    if (!isLeftOfBar(touch.location)) return false;
    // The touch is still accepted after it has closed the popup.
    if (!panel_->contains(touch.location)) removeCardInfo(false);
    return true;
}

// Listening ends before the owner is told, because the owner may remove the popup during the call.
// Nothing after that call may use a member.
void EqInfoLayer::removeCardInfo(bool sell) {
    stopListening();
    if (owner_) owner_->RemoveEqinfoLayer(sell, quantity_);
}

}  // namespace game
