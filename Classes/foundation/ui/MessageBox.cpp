/*
 * Lets a new message box replace the one before it and builds the panel they share. A box
 * registers itself on construction; its subclass then calls `buildPanel` and puts buttons on the
 * menu that it returns.
 */
#include "Classes/foundation/ui/MessageBox.h"

#include "Classes/foundation/ui/CutomWaitingView.h"

namespace game {
namespace {

Weak<MessageBox> newestBox;

}  // namespace

MessageBox* MessageBox::shown() { return newestBox && newestBox->parent() ? newestBox.get() : nullptr; }

MessageBox::MessageBox() {
    // Has to come before `newestBox` is overwritten, or the former box could no longer be reached
    // from here.
    dismiss(newestBox);
    newestBox = this;
    listenForTouches(kPriority);
    CutomWaitingView::DeleteWaitingAction();
}

void MessageBox::onCleanup() {
    // The callback is taken out before it runs, so a second cleanup does not call it again.
    if (const Callback removed = std::exchange(removed_, nullptr)) removed();
}

Menu& MessageBox::buildPanel(int veilOpacity, const std::string& message, FontSize size) {
    removeAllChildren();
    listenForTouches(kPriority);
    add(veil(veilOpacity));
    Sprite& panel = *add(sprite(packaged("text-bg1.png")), 2).at(visible().centre());
    const Size box{0.75 * panel.width(), 0.65 * panel.height()};
    panel.add(boxed(boldLabel(message, size, colour::black), box, Align::Centre, VerticalAlign::Centre), 2)
        .atFraction(0.53f, 0.55f);
    // One number lower than the box, which swallows touches, so that the buttons are asked first.
    return addMenu(panel, 1, kPriority - 1);
}

MenuItem& MessageBox::addButton(Menu& menu, float x, const std::string& caption, FontSize size, Callback tapped) {
    const Asset picture = packaged("Login-BN01.png");
    MenuItem& item = *menu.add(silentButton(picture, std::move(tapped), picture)).atFraction(x, 0.15f);
    addCaption(item, boldLabel(caption, size, colour::ink));
    return item;
}

}  // namespace game
