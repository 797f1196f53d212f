#include "Classes/shop/offers/showFirstPay.h"

#include "engine/widgets/ScrollView.h"

namespace game {
namespace {

constexpr int kVeilOpacity = 150;
constexpr int kControlPriority = Popup::kPriority - 1;
constexpr Colour kTitleColour{67, 11, 11};
constexpr Colour kTextColour{121, 8, 155};

Ptr<ScrollView> offerText(Size panel) {
    const float width = 0.55f * panel.width;
    const float gap = 0.15f * unit().height;
    auto page = make<Node>();
    float top = 0;
    // From the last paragraph upwards.
    for (const std::string& paragraph : {text("L_sc_5"), text("L_sc_4"), text("L_sc_2") + "\n" + text("L_sc_3")}) {
        const auto lines = boxed(boldLabel(paragraph, 18, kTextColour), {width, 0}, Align::Left);
        top += page->add(lines, 1).anchor(0, 0).at(0, top)->height() + gap;
    }
    page->setSize({width, top - gap});

    auto view = make<ScrollView>(Size{0.6f * panel.width, 0.69f * panel.height}, Direction::Vertical, page);
    view->setTouchPriority(kControlPriority);
    view->scrollToTop();
    return view;
}

}  // namespace

showFirstPay::showFirstPay() : Popup(kVeilOpacity) {}

void showFirstPay::initWithDelegate(showFirstPayDelegate* owner) {
    playButtonSound();
    owner_ = weakOwner(owner);
    Sprite& panel = *add(sprite("d2-imgbg-shou_Bg.png")).at(visible().centre());
    panel.add(boldLabel(text("L_sc_1"), 24, kTitleColour)).anchor(0, 0.5f).atFraction(0.06f, 0.8f);
    panel.add(offerText(panel.size()), 1).atFraction(0.06f, 0.05f);

    Menu& menu = addMenu(panel, 0, kControlPriority);
    menu.add(button("main-HUO-closeBN.png", [this] { leaveBy(&showFirstPayDelegate::removeShowFirstPay); }))
        .atFraction(0.94f, 0.91f);
    menu.add(button("bonus-bn.png", boldLabel(text("Msg_xzcz"), 24, colour::ink),
                    [this] { leaveBy(&showFirstPayDelegate::buyGemsFromFirstPay); }))
        .atFraction(0.76f, 0.168f);
}

void showFirstPay::leaveBy(void (showFirstPayDelegate::*answer)()) {
    if (!owner_) return;
    stopListening();
    (owner_.get()->*answer)();
}

}  // namespace game
