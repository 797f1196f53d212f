/*
 * Gives a page the panel's size, one menu for its buttons, and builders for the parts that pages
 * share. Subclasses call these builders from their constructors and place the results by fractions
 * of the panel. The emblem and the frames are fitted to parts already in place, so those must be
 * positioned first.
 */
#include "Classes/account/menu/MenuPage.h"

#include <algorithm>

#include "Classes/foundation/ui/EdgeFade.h"

namespace game {
namespace {

constexpr Colour kPaperTop{241, 229, 198};

}  // namespace

MenuPage::MenuPage(MainSceneMenuLayer& menu) : menu_(menu) {
    // Comes before anything is placed, since width(), height() and the fractions are measured from
    // this size.
    Node::setSize(pictureSize(kPanel));
    buttons_ = &addMenu(*this, 1);
    // Shares the menu's priority to be asked before it, as the menu claims every touch. Not
    // swallowing leaves the touch for others.
    listenForTouches(MainSceneMenuLayer::kPriority, Swallow::No);
}

bool MenuPage::touchBegan(const Touch& touch) {
    // Looks at direct children only, so a text field inside another node would not get the
    // keyboard here.
    for (const Ptr<Node>& child : children()) {
        auto* field = dynamic_cast<TextField*>(child.get());
        if (field && field->contains(touch.location)) field->attachKeyboard();
    }
    // The touch is never claimed, even when a field took the keyboard.
    return false;
}

Placed<MenuItem> MenuPage::addChoice(const char* captionKey, FontSize size, Callback tapped) {
    const auto item = twoPictureButton("bonus-bn.png", "friends-Hbn2.png", std::move(tapped));
    addCaption(*item, boldLabel(text(captionKey), size, colour::ink));
    return buttons().add(item);
}

void MenuPage::addEmblemUnderChoices(const char* picture) {
    constexpr float kPanelFoot = 0.04f;
    constexpr float kShare = 0.8f;
    constexpr float kSmallest = 0.5f;
    // Needs at least one choice, already placed. The loop widens this rectangle until it encloses
    // them all.
    Rect choices = buttons().children().front()->bounds();
    for (const Ptr<Node>& choice : buttons().children()) {
        const Rect bounds = choice->bounds();
        const float left = std::min(choices.left(), bounds.left()),
                    bottom = std::min(choices.bottom(), bounds.bottom());
        choices = {left, bottom, std::max(choices.right(), bounds.right()) - left,
                   std::max(choices.top(), bounds.top()) - bottom};
    }
    const float room = choices.bottom() - kPanelFoot * height();
    // On a panel 500 high with the lowest choice ending at 180, the foot takes 20 and the room is
    // 160. A picture 200 high then gets 0.8 * 160 / 200 = 0.64. With a room of 100 it would get
    // 0.4, below the limit, and the frame is drawn instead. The cap of 1 prevents enlarging.
    const float scale = std::min(1.0f, kShare * room / pictureSize(picture).height);
    if (scale >= kSmallest) {
        add(sprite(picture)).at(width() / 2, kPanelFoot * height() + room / 2).scale(scale);
        return;
    }
    // Without room for the emblem, a frame gathers the choices, so that they read as one list rather than as buttons
    // lost in the panel.
    const float margin = 0.6f * buttons().children().front()->height();
    const auto frame = make<NineSlice>(downloadPath("menu-field.png"));
    // Two margins on each side, one above and one below: buttons 50 high give 60 and 30.
    frame->setSize({choices.width() + 4 * margin, choices.height() + 2 * margin});
    add(frame, -1).at(choices.centre());
}

Placed<MenuItem> MenuPage::addSendButton(const char* captionKey, FontSize size, Callback tapped) {
    const auto item = silentButton(packaged("Login-BN01.png"), std::move(tapped));
    addCaption(*item, boldLabel(text(captionKey), size, colour::ink));
    return buttons().add(item);
}

EditBox& MenuPage::addEditBox(float y, std::string placeholder) {
    add(sprite("login-input.png")).atFraction(0.5f, y);
    const Size size{236 * factor(), 36 * factor()};
    EditBox& box = *add(make<EditBox>(size, downloadPath("login-input-clearBG.png")), 1).atFraction(0.5f, y);
    box.setFont(kPlainFont, FontSize(16).points);
    box.setPlaceholder(std::move(placeholder));
    return box;
}

TextField& MenuPage::addTextField(const char* placeholderKey, float height, float y) {
    const TextStyle style{.font = kBoldFont,
                          .size = FontSize(20).points,
                          .box = {messageWidth(), height * factor()},
                          .align = Align::Left};
    const auto field = make<TextField>(text(placeholderKey), style);
    field->setTextColour(colour::black);
    field->setPlaceholderColour(colour::black);
    // Placed before the frame is made, because the frame is measured from the field's bounds.
    add(field).atFraction(0.5f, y);

    // The frame ends above the send button, where no message reaches.
    constexpr float kMargin = 4, kLowest = 0.16f;
    const float top = field->bounds().top() + kMargin;
    // On a panel 500 high the frame never goes below 80, even if the field does. The parameter
    // hides height(), hence this->.
    const float bottom = std::max(field->bounds().bottom() - kMargin, kLowest * this->height());
    const auto frame = make<NineSlice>(downloadPath("menu-field.png"));
    frame->setSize({messageWidth() + 4 * kMargin, top - bottom});
    // Hung by its top edge, so a raised bottom shortens the frame without moving it off the
    // field's top.
    add(frame, -1).anchor(0.5f, 1).at(width() / 2, top);
    return *field;
}

ScrollView& MenuPage::addScrollView(const Ptr<Node>& content, float y, float height) {
    const Size view{0.85f * width(), height * this->height()};
    ScrollView& scroll = *add(make<ScrollView>(view, Direction::Vertical, content)).atFraction(0.08f, y);
    scroll.scrollToTop();
    // The paper is paler at its top.
    EdgeFade::on(scroll, EdgeFade::kOnPaper).towards(EdgeFade::Edge::Top, kPaperTop);
    return scroll;
}

}  // namespace game
