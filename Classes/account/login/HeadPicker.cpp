/*
 * Shows one gender's portraits in a horizontal scroll view. A portrait's tag is also its picture
 * number, and 0 means none. The start of a touch notes the portrait under it, a scroll clears that
 * note, and the end of the touch picks what is still noted.
 */
#include "Classes/account/login/HeadPicker.h"

#include "engine/widgets/ScrollView.h"

namespace game {
namespace {

constexpr int kHeadsPerGender = 6;
constexpr float kHeadScale = 0.56f;

std::string headPicture(int head) { return format("headpic{:02}.png", head); }

}  // namespace

HeadPicker::HeadPicker() : Sprite(downloadPath("login-headBG.png")) {
    ScrollView& view =
        *add(make<ScrollView>(Size(0.884 * width(), height()), Direction::Horizontal)).atFraction(0.057f, 0.05f);
    view.setContentSize(size());
    view.onScroll([this] { touched_ = 0; });
    row_ = view.container();
    listenForTouches(2);
}

void HeadPicker::showHeads(bool male) {
    // Male portraits are numbered 1 to 6 and female ones 7 to 12, so the female row starts with
    // headpic07.png.
    const int first = male ? 1 : 1 + kHeadsPerGender;
    row_->removeAllChildren();
    for (int i = 0; i < kHeadsPerGender; ++i) {
        auto head = sprite(headPicture(first + i));
        row_->add(head)
            .tag(first + i)
            .scale(kHeadScale)
            .at((i + 0.5) * head->width() * kHeadScale, 0.45 * row_->height());
    }
    // Replaces the old pick, which may belong to the other gender's row.
    headBtnEvent(first);
}

std::string HeadPicker::pickedPicture() const { return headPicture(picked_); }

bool HeadPicker::touchBegan(const Touch& touch) {
    touched_ = 0;
    for (const auto& head : row_->children()) {
        if (head->contains(touch.location)) {
            log("选中");
            touched_ = head->tag();
            break;
        }
    }
    return true;
}

void HeadPicker::touchEnded(const Touch&) {
    if (touched_ != 0 && touched_ != picked_) headBtnEvent(touched_);
}

void HeadPicker::headBtnEvent(int head) {
    Node* portrait = row_->childByTag(head);
    if (!portrait) return;
    picked_ = head;
    dismiss(frame_);
    frame_ = portrait->add(sprite("login-head-on.png")).centred();
    // A frame without a picture may have no size to divide by.
    if (frame_->hasPicture())
        frame_->setScale(portrait->width() / frame_->width(), portrait->height() / frame_->height());
}

}  // namespace game
