/*
 * Builds either a message with one or two buttons or the ladder-win picture, and passes the
 * player's reaction to a weakly held owner. Each reaction first stops the box listening and then
 * calls one method of the owner. If the owner is gone, an answered message box removes itself.
 */
#include "Classes/foundation/ui/AlertBox.h"

namespace game {

Ptr<AlertBox> AlertBox::create() { return make<AlertBox>(); }

void AlertBox::deleteAlertBox() {
    // The cast leaves a shown box of another class alone.
    if (auto* box = dynamic_cast<AlertBox*>(shown())) box->removeFromParent();
}

void AlertBox::initWithString(AlertBoxDelegate* delegate, const std::string& message, bool twoButtons,
                              const std::string& yesText, const std::string& noText, bool noEnabled) {
    delegate_ = weakOwner(delegate);
    Menu& menu = buildPanel(150, message, 20);
    const auto addAnswer = [&](Answer answer, float x, const std::string& caption) -> MenuItem& {
        MenuItem& item = addButton(menu, x, caption, 20, [this, answer] { AlertBoxButtonSelected(answer); });
        item.setTag(static_cast<int>(answer));
        return item;
    };
    if (twoButtons) {
        addAnswer(Answer::Yes, 0.3f, yesText);
        addAnswer(Answer::No, 0.7f, noText).setEnabled(noEnabled);
    } else {
        // The single button wears the yes text but answers No, so the owner hears of it through
        // NoButtonSelected.
        addAnswer(Answer::No, 0.5f, yesText);
    }
}

void AlertBox::AlertBoxButtonSelected(Answer answer) {
    stopListening();
    // Clearing `yesClick` silences yes alone; No sounds regardless.
    if (answer == Answer::No || yesClick) playButtonSound();
    if (!delegate_) return removeFromParent();
    if (answer == Answer::Yes) {
        // Nothing of the box is used after this call, so the owner may remove the box from within
        // its handler.
        delegate_->YesButtonSelected();
    } else {
        delegate_->NoButtonSelected();
    }
}

void AlertBox::showPVPwin(AlertBoxDelegate* delegate, const std::string& leftText, const std::string& rightText) {
    delegate_ = weakOwner(delegate);
    winPicture_ = add(sprite("winpvp.png"), 1001).at(visible().centre());
    winPicture_->add(fitted(boldLabel(text("P_yywkpzjsl"), 18), winPicture_->width()))
        .anchor(0.5f, 0)
        .atFraction(0.5f, 0);
    winPicture_->add(boldLabel(text("P_zdsl"), 30, colour::darkYellow)).atFraction(0.5f, 0.62f);
    winPicture_->add(label(leftText, 18)).anchor(0, 0.5f).atFraction(0.24f, 0.185f);
    winPicture_->add(label(rightText, 18)).anchor(0, 0.5f).atFraction(0.64f, 0.185f);
}

void AlertBox::touchEnded(const Touch& touch) {
    // A message box has no picture, so touches end here and only its buttons answer.
    if (!winPicture_ || winPicture_->contains(touch.location)) return;
    dismiss(winPicture_);
    stopListening();
    if (delegate_) delegate_->backFromAlertBox();
}

}  // namespace game
