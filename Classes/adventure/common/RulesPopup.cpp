/*
 * Builds a popup sheet with a title and a closing button, on which subclasses lay out their text
 * through addRules().
 */
#include "Classes/adventure/common/RulesPopup.h"

namespace game {
namespace {

constexpr int kVeilOpacity = 120;
// The button's menu uses one less, which puts it ahead of the popup for touches.
constexpr int kTouchPriority = -129;
constexpr Colour kRulesColour{70, 0, 0};

}  // namespace

RulesPopup::RulesPopup(FontSize titleSize, float titleHeight) : Popup(kVeilOpacity, kTouchPriority) {
    sheet_ = add(sprite("Srank-battleLOG.png"), 14).at(visible().centre());
    sheet_->add(boldLabel(text("P_gzsm"), titleSize, colour::black)).atFraction(0.5f, titleHeight);
    addMenu(*sheet_, 1, kTouchPriority - 1)
        .add(button("Login-BN01.png", boldLabel(text("L_define"), 24, colour::ink), [this] { removeFromParent(); }))
        .at(sheet_->width() / 2, -20);
}

void RulesPopup::addRules(const std::string& rules, FontSize size, Size box, float height) {
    // Turns fractions into points: on a sheet 500 wide, a box width of 0.8 wraps the text at 400.
    const Size points{box.width * sheet_->width(), box.height * sheet_->height()};
    sheet_->add(boxed(boldLabel(rules, size, kRulesColour), points, Align::Left)).atFraction(0.5f, height);
}

}  // namespace game
