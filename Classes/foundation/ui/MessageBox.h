// What both kinds of message box share: one is shown at a time, it swallows every touch, and it has the same panel.
#pragma once

#include <string>

#include "Classes/foundation/ui/Widgets.h"

namespace game {

class MessageBox : public Layer {
public:
    static constexpr int kPriority = -132;

    /// The box that is shown, of either kind.
    static MessageBox* shown();

    void whenRemoved(Callback callback) { removed_ = std::move(callback); }

    bool touchBegan(const Touch&) override { return true; }

protected:
    /// Removes the box and the waiting view that are shown.
    MessageBox();

    /// Lays out the veil, the panel and the message, and returns the menu for the buttons.
    Menu& buildPanel(int veilOpacity, const std::string& message, FontSize size);
    /// `x` is a fraction of the panel's width.
    static MenuItem& addButton(Menu& menu, float x, const std::string& caption, FontSize size, Callback tapped);
    void onCleanup() override;

private:
    Callback removed_;
};

}  // namespace game
