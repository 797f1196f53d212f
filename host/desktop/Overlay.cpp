/*
 * Keeps a stack of dialogs above an optional web panel and sends presses to the topmost of them. A
 * button acts on release, and only if the pointer is still on it. Whatever changes the top panel
 * calls letGo() first, so pressed_ always refers to the present one.
 */
#include "host/desktop/Overlay.h"

namespace host {
namespace {

constexpr engine::Colour kDimming{0, 0, 0, 150};

}  // namespace

void Overlay::showDialog(Panel dialog) {
    letGo();
    dialogs_.push_back(std::move(dialog));
}

void Overlay::acceptDialog() {
    if (hasDialog()) activate(0);
}

void Overlay::declineDialog() {
    // Needs a dialog with at least one button; with just one, accepting and declining are the
    // same.
    if (hasDialog()) activate(dialogs_.back().buttons().size() - 1);
}

void Overlay::setWebPanel(std::optional<Panel> panel) {
    letGo();
    web_ = std::move(panel);
}

bool Overlay::covers(engine::Point point) const { return hasDialog() || (web_ && web_->area().contains(point)); }

void Overlay::press(engine::Point point) {
    if (Panel* panel = topPanel()) {
        pressed_ = panel->buttonAt(point);
        panel->setPressed(pressed_);
    }
}

void Overlay::release(engine::Point point) {
    const std::optional<std::size_t> button = pressed_;
    letGo();
    if (button && topPanel()->buttonAt(point) == button) activate(*button);
}

void Overlay::draw(engine::DrawList& list, const engine::Rect& visible) const {
    if (web_) web_->draw(list);
    for (const Panel& dialog : dialogs_) {
        appendQuad(list, nullptr, visible, kDimming);
        dialog.draw(list);
    }
}

Panel* Overlay::topPanel() {
    if (hasDialog()) return &dialogs_.back();
    return web_ ? &*web_ : nullptr;
}

void Overlay::letGo() {
    pressed_.reset();
    if (Panel* panel = topPanel()) panel->setPressed(std::nullopt);
}

void Overlay::activate(std::size_t button) {
    letGo();
    // A copy, since closing the dialog destroys the original. Closing comes before the call, so
    // that a dialog opened by the action is not the one removed.
    const std::function<void()> action = topPanel()->buttons()[button].action;
    if (hasDialog()) dialogs_.pop_back();
    if (action) action();
}

}  // namespace host
