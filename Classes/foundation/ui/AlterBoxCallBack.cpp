/*
 * Shows a message with one or two buttons, each tied to a stored callback. A press plays the
 * sound, takes the box off the screen and then runs the callback if there is one.
 */
#include "Classes/foundation/ui/AlterBoxCallBack.h"

namespace game {

Ptr<AlterBoxCallBack> AlterBoxCallBack::create(Callback yes, Callback cancel) {
    auto box = make<AlterBoxCallBack>();
    box->yes_ = std::move(yes);
    box->cancel_ = std::move(cancel);
    return box;
}

void AlterBoxCallBack::deleteAlterBox() {
    if (auto* box = dynamic_cast<AlterBoxCallBack*>(shown())) box->removeFromParent();
}

void AlterBoxCallBack::initWithString(const std::string& message, bool twoButtons, const std::string& yesText,
                                      const std::string& cancelText, int fontSize) {
    Menu& menu = buildPanel(170, message, exactly(static_cast<float>(fontSize)));
    // A lone button stands in the middle and runs the yes callback; with two, yes moves left to
    // 0.3.
    addButton(menu, twoButtons ? 0.3f : 0.5f, yesText, 26, [this] { yesButtonFunc(); });
    if (twoButtons) addButton(menu, 0.7f, cancelText, 26, [this] { cancelButtonFunc(); });
}

void AlterBoxCallBack::answer(const Callback& callback) {
    playButtonSound();
    removeFromParent();
    if (callback) callback();
}

}  // namespace game
