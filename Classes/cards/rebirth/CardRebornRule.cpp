/*
 * Stacks the rules from the bottom of the scroll container upwards, with the title over them, and
 * makes the content exactly as high as the title's top.
 */
#include "Classes/cards/rebirth/CardRebornRule.h"

namespace game {

CardRebornRule::CardRebornRule() : PaperPopup(0.02f * visible().height()) {
    addView({0.86, 0.84}, {0.07, 0.1});
    view_->setBounces(false);

    const std::string rules = format("{} \n{}\n{}\n{}\n{}", text("Card_zs2"), text("Card_zs3"), text("Card_zs4"),
                                     text("Card_zs5"), text("Card_zs6"));
    Node& content = *view_->container();
    const Label& body = *content.add(paragraph(rules, view_->width())).anchor(0, 0);
    const auto title = boldLabel(text("Card_zs1"), 20, colour::black);
    content.add(title).at(view_->width() / 2, body.height() + title->height());

    view_->setContentSize({view_->width(), title->bounds().top()});
    // Comes after the content size, because the top position depends on that height.
    view_->scrollToTop();
}

}  // namespace game
