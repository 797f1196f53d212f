/*
 * Opens a screen's message box and runs the answer to it. `tell` and `ask` store their callbacks
 * through `openBox`, the box reports its button to the screen as its delegate, and `answer` runs
 * the matching callback.
 */
#include "Classes/foundation/ui/Screen.h"

namespace game {

void Screen::tell(const std::string& message, Callback then, const char* buttonKey) {
    openBox({}, std::move(then)).initWithString(this, message, false, text(buttonKey));
}

void Screen::ask(Question question) {
    AlertBox& box = openBox(std::move(question.yes), std::move(question.no));
    box.yesClick = question.yesClick;
    box.initWithString(this, question.message, true, text(question.yesKey), text(question.noKey), question.noEnabled);
}

void Screen::closeBox() { dismiss(box_); }

void Screen::YesButtonSelected() { answer(yes_); }

void Screen::NoButtonSelected() { answer(no_); }

AlertBox& Screen::openBox(Callback yes, Callback no) {
    box_ = boxParent().add(AlertBox::create(), boxZ_);
    box_->whenRemoved(bound(this, [this] {
        if (isRunning()) boxClosed();
    }));
    yes_ = std::move(yes);
    no_ = std::move(no);
    boxOpened();
    return *box_;
}

void Screen::answer(Callback& chosen) {
    // Closing the box or running the callback may release the screen, so it is kept alive until
    // the end.
    const Ptr<Screen> self = this;
    // Moved to a local first: `chosen` is `yes_` or `no_`, which are cleared next and may be
    // filled again if the callback opens another box.
    const Callback callback = std::move(chosen);
    yes_ = no_ = nullptr;
    closeBox();
    if (callback) callback();
}

Popup::Popup(int veilOpacity, int priority, int boxZ) : Screen(boxZ) {
    if (veilOpacity > 0) add(veil(veilOpacity));
    listenForTouches(priority);
}

}  // namespace game
