/*
 * Puts six buttons for one friend on a veiled panel and turns presses into calls on the owner.
 * initUI has to run before touches arrive, because it sets the owner and the panel that touchEnded
 * reads. The layer does not close itself: a touch outside the panel asks the owner to remove it.
 * The owner is held weakly, so once it is gone presses and touches do nothing.
 */
#include "Classes/social/friends/InterMenuLayer.h"

namespace game {
namespace {

constexpr int kVeilOpacity = 150;
constexpr int kOwnPriority = -129;
constexpr int kPanelZ = 10;
constexpr float kLeft = 0.268f, kRight = 0.73f;
constexpr float kTop = 0.776f, kMiddle = 0.476f, kBottom = 0.176f;

constexpr const char* kLight = "bonus-bn.png";
constexpr const char* kDark = "friends-Hbn.png";
constexpr const char* kGrey = "friends-Hbn2.png";

Ptr<Label> caption(const char* key, Colour tint = colour::white) { return boldLabel(text(key), {24, 16}, tint); }

}  // namespace

InterMenuLayer::InterMenuLayer() : Popup(kVeilOpacity, kOwnPriority) {}

void InterMenuLayer::initUI(IAMenuLayerDeletage* owner, const FriendsData& player) {
    owner_ = weakOwner(owner);
    panel_ = add(sprite("friends-Hbg.png"), kPanelZ).at(visible().centre());
    addButtons(player);
    // The string "0" stands for no words from this friend; anything else is shown as text.
    if (player.cong != "0") addBubble(player.cong);
}

Callback InterMenuLayer::forwardTo(Operation operation) {
    return [this, operation] {
        // The owner is looked up when the button is pressed, not when it is made, and the call is
        // virtual, so the owner's override runs.
        if (owner_) (owner_.get()->*operation)();
    };
}

void InterMenuLayer::addButtons(const FriendsData& player) {
    using Owner = IAMenuLayerDeletage;
    Menu& menu = addMenu(*panel_, 1, kOwnPriority - 1);
    menu.add(button(kLight, caption("F_dzh", colour::black), forwardTo(&Owner::FriendCall), kGrey))
        .atFraction(kLeft, kTop)
        ->setEnabled(player.can);
    menu.add(button(kDark, caption("F_slw"), forwardTo(&Owner::FriendGift))).atFraction(kRight, kTop);
    menu.add(button(kLight, caption("F_fyj", colour::black), forwardTo(&Owner::messageFriend)))
        .atFraction(kLeft, kMiddle);
    // Uses the same test as the bubble in initUI, so this button works exactly when the friend's
    // words are showing.
    menu.add(button(kDark, caption("F_szf"), forwardTo(&Owner::FriendBlessing), kGrey))
        .atFraction(kRight, kMiddle)
        ->setEnabled(player.cong != "0");
    menu.add(button(kDark, caption("F_bjzz"), forwardTo(&Owner::FriendWithFighting), kGrey))
        .atFraction(kLeft, kBottom)
        ->setEnabled(!player.card.isNull());

    // Here forwardTo is only the answer to a question, so the owner hears of a removal after a yes
    // and not on the press.
    const auto confirmRemoval = [this] { ask({.message = text("Meg_yqws"), .yes = forwardTo(&Owner::removeFriend)}); };
    menu.add(button(kGrey, caption("F_schy"), confirmRemoval))
        .atFraction(kRight, kBottom)
        ->setNormal(tinted(kGrey, colour::pureRed));
}

void InterMenuLayer::addBubble(const std::string& words) {
    const auto line =
        boxed(label(words, 20, colour::darkYellow), {0.95 * panel_->width(), 0}, Align::Left, VerticalAlign::Centre);
    const auto bubble = make<NineSlice>(Asset("friends-textbg.png").path);
    bubble->setInsets({.left = 12, .top = 4, .right = 12, .bottom = 4});
    bubble->setSize({panel_->width(), line->height() + 10});
    bubble->add(line).anchor(0, 0).at(12, 4);
    add(bubble, kPanelZ).at(visible().centre() + Point(0, panel_->height() / 2));
}

void InterMenuLayer::touchEnded(const Touch& touch) {
    if (owner_ && !panel_->contains(touch.location)) owner_->removeInteractiveMenu();
}

}  // namespace game
