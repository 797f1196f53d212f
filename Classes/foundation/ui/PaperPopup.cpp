/*
 * Builds the paper with its closing button and gives subclasses a scrolling view and text in one
 * style. The view is added by `addView`, so `view_` is empty until a subclass calls it.
 */
#include "Classes/foundation/ui/PaperPopup.h"

namespace game {

PaperPopup::PaperPopup(float buttonDrop) : Popup(170, Menu::kPriority) {
    panel_ = add(sprite("Srank-battleLOG.png")).at(visible().centre());
    addMenu(*panel_, 1)
        .add(button(packaged("Login-BN01.png"), boldLabel(text("L_define"), 24, colour::ink),
                    [this] { removeFromParent(); }))
        .at(panel_->width() / 2, -buttonDrop);
}

void PaperPopup::addView(Size size, Point origin) {
    const Size viewSize{size.width * panel_->width(), size.height * panel_->height()};
    view_ = panel_->add(make<ScrollView>(viewSize, Direction::Vertical), 1).atFraction(origin.x, origin.y);
    // The same number as the popup's own. The view still gets its touches because it is added
    // after the popup began to listen.
    view_->setTouchPriority(Menu::kPriority);
}

Ptr<Label> PaperPopup::paragraph(std::string content, float width) {
    return boxed(boldLabel(std::move(content), kBodySize, kBodyColour), {width, 0}, Align::Left);
}

// Uses the font and size of `paragraph`; change them together, or the measured width no longer
// matches.
float PaperPopup::paragraphWidth(std::string line) { return boldLabel(std::move(line), kBodySize)->width(); }

}  // namespace game
