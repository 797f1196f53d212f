/*
 * Draws a mail on the sheet and sends the requests that mark it as read or delete it. Marking
 * passes no handler, so nothing here follows its answer, while a deletion is reported to the owner
 * once the server has confirmed it.
 */
#include "Classes/social/mail/ReadMessage.h"

namespace game {

void ReadMessage::updateSetIsRead() {
    // A mail that is already read costs no request. The flag in mail_ is not changed here.
    if (!mail_->isRead) request(Request::MarkRead, mail_->msgId, {}, {});
}

void ReadMessage::showUI() {
    Sprite& sheet = addSheet();
    // `before` is the width of what already stands to the left, so the headings must be made from
    // left to right, each measured before the next.
    const auto addHeading = [&sheet](const std::string& words, float x, float before) {
        return sheet.add(boldLabel(words, 20, {255, 255, 0}), 2)
            .anchor(0, 0.5f)
            .at(sheet.size().at(x, kHeadingY) + Point(before, 0));
    };
    const Label& from = *addHeading(text("F_lz"), 0.13f, 0).anchor(0.5f, 0.5f);
    const float name = addHeading(mail_->sendUser, 0.1f, from.width())->width();
    const Label& to = *addHeading(text("F_dxx"), 0.117f, from.width() + name);
    // Although added last, the strip lies behind the headings: its order is 1, theirs is 2.
    shadeHeading(sheet, from.bounds().left(), to.bounds().right());
    sheet.add(label(mail_->sendTime, 12, colour::black)).atFraction(0.8f, 0.767f);

    const Rect area = textArea(sheet);
    sheet.add(boxed(label(mail_->content, 14, colour::black), area.size, Align::Left)).at(area.centre());
}

/// The sheet's heading band is light enough for the compose screen's black and crimson writing, so the yellow sender
/// line gets a darker strip of its own.
void ReadMessage::shadeHeading(Sprite& sheet, float left, float right) {
    constexpr float kMargin = 10, kHeight = 42;
    const auto shade = make<NineSlice>(Asset("mail-fromBG.png").path);
    // For headings from 50 to 300 the strip is 270 wide and runs from 40 to 310.
    shade->setSize({right - left + 2 * kMargin, kHeight * factor()});
    sheet.add(shade, 1).anchor(0, 0.5f).at(left - kMargin, kHeadingY * sheet.height());
}

void ReadMessage::deleteEvent() {
    playButtonSound();
    request(Request::Delete, mail_->msgId, {}, [this](const Reply& reply) {
        if (reply.succeeded() && owner_) owner_->rmoveReadMessage();
    });
}

}  // namespace game
