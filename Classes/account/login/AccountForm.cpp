/*
 * Builds the parts that the account forms share. addPanel has to run first, because it makes the
 * page node on which addDoneMenuItem and addField then place their widgets.
 */
#include "Classes/account/login/AccountForm.h"

namespace game {

void AccountForm::addPanel(Callback close) {
    add(veil(180), 1);
    Sprite& panel = *add(sprite("login-bg2.png"), 2).at(visible().centre());
    // The page is as large as the panel, so a fraction of one is the same fraction of the other.
    page_ = panel.add(make<Node>());
    page_->setSize(panel.size());
    addMenu(panel).add(button("main-HUO-closeBN.png", std::move(close))).atFraction(0.85f, 0.925f);
}

MenuItem& AccountForm::addDoneMenuItem(float y, Callback done) {
    auto item = button("Login-BN01.png", boldLabel(text("L_define"), 24, colour::ink), std::move(done));
    return *addMenu(page()).add(item).atFraction(0.5f, y);
}

// The page owns the box that is returned. Callers keep it in a weak pointer, since clearPage
// removes it.
EditBox* AccountForm::addField(const Field& field, FontSize captionSize) {
    page()
        .add(label(text(field.captionKey), captionSize, colour::ink))
        .anchor(0, 0.5f)
        .atFraction(0.25f, field.captionY);
    Sprite& input = *page().add(sprite("login-input.png")).atFraction(0.5f, field.inputY);
    const Size size{0.84 * input.width(), input.height()};
    EditBox* box = input.add(make<EditBox>(size, downloadPath("login-input-clearBG.png"))).centred();
    box->setFont(kPlainFont, FontSize(16).points);
    box->setPlaceholder(text(field.placeholderKey));
    box->setMaxLength(field.maxLength);
    box->setPassword(field.password);
    return box;
}

}  // namespace game
