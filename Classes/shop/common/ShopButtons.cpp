#include "Classes/shop/common/ShopButtons.h"

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/ui/CommaNumber.h"

namespace game {
namespace {

Ptr<Node> vipPicture(float scale, Colour tint) {
    const auto picture = tinted("VIP-BN.png", tint);
    auto holder = make<Node>();
    holder->setSize({picture->width() * scale, picture->height() * scale});
    holder->add(picture).centred().scale(scale);
    return holder;
}

}  // namespace

VipButton::VipButton(const Look& look, game::Callback tapped)
    : MenuItem(vipPicture(look.scale, colour::white), vipPicture(look.scale, colour::pressed), nullptr,
               [tapped = std::move(tapped)] {
                   playButtonSound();
                   tapped();
               }) {
    setAnchor({0, 1});
    setPosition(visible().at(0, 1) - Point(0, 0.4f * unit().height));
    add(fitted(boldLabel(text("Msg_cktq"), 14, look.captionColour), 0.7f * width()), 1).atFraction(0.5f, look.captionY);
    level_ = add(boldLabel("", 22, colour::darkYellow), 1).centred();
    refreshVIPPrivilege();
}

void VipButton::refreshVIPPrivilege() { level_->setText("VIP " + CommaNumber::addCommaToNumber(hero().vipLevel)); }

Ptr<MenuItem> smallCardButton(int listId, Callback tapped) {
    auto item = button(format("cards-{:03}_x.png", listId), std::move(tapped));
    item->add(sprite("storeicon-c.png"), 1).centred();
    return item;
}

}  // namespace game
