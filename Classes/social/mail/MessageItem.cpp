/*
 * Builds a list row from a mail: portrait, sender, opening words and time, placed by fractions of
 * the row picture so that they follow its size. The read state picks the colours, grey for a read
 * mail, yellow and white for an unread one.
 */
#include "Classes/social/mail/MessageItem.h"

#include "Classes/foundation/ui/ChatLook.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game::MessageItem {
namespace {

constexpr const char* kRowPicture = "checkMSG.png";
constexpr Colour kUnread{255, 255, 0};
constexpr Colour kRead{128, 128, 128};
constexpr float kPortraitScale = 0.6031746f;

Ptr<Label> inLines(Ptr<Label> words, float width, int lines) {
    constexpr float kLineHeight = 1.33f;
    // Two lines at a style size of 12 get a box 31.92 high.
    const Size box(width, static_cast<float>(lines) * words->style().size * kLineHeight);
    return boxed(std::move(words), box, Align::Centre, VerticalAlign::Centre);
}

}  // namespace

// The table takes its cell size from here, so cells and rows share one picture's measure.
Size size() { return pictureSize(kRowPicture); }

Ptr<Sprite> getItem(const MessageData& mail) {
    auto row = sprite(kRowPicture);
    const float width = row->width();
    const Colour accent = mail.isRead ? kRead : kUnread;
    row->add(sprite(mail.sendUserPic)).atFraction(0.05f, 0.5f).scale(kPortraitScale);
    row->add(inLines(fitted(boldLabel(mail.sendUser, 14, accent), 0.155f * width), 0.185f * width, 1))
        .anchor(0, 0.5f)
        .atFraction(0.085f, 0.45f);
    // Line breaks in the mail would not fit the single line. The words are cut to 0.54 of the row
    // but boxed in 0.565, which leaves some slack against wrapping.
    const auto opening = boldLabel(oneLine(mail.content), 20, mail.isRead ? kRead : colour::white);
    row->add(inLines(shortened(opening, 0.54f * width), 0.565f * width, 1)).atFraction(0.56f, 0.478f);
    row->add(inLines(label(mail.sendTime, 12, accent), 0.148f * width, 2)).atFraction(0.916f, 0.5f);
    return row;
}

}  // namespace game::MessageItem
