/*
 * Puts the receiver's name and a text field on the sheet, sends what was typed and reports the
 * outcome. setReceiver() has to come before showUI(), which draws the name once; showUI() has to
 * come before touches and sending, which use the field it creates.
 */
#include "Classes/social/mail/WriteMessage.h"

namespace game {
namespace {

constexpr int kPriority = 5;
// A reply code, unrelated to the touch priority of the same value.
constexpr int kUndeliverable = 5;

}  // namespace

void WriteMessage::setReceiver(std::string userId, std::string name) {
    receiverId_ = std::move(userId);
    receiverName_ = std::move(name);
}

void WriteMessage::showUI() {
    listenForTouches(kPriority);
    Sprite& sheet = addSheet(0.08f * unit().height);
    const auto to =
        sheet.add(boldLabel(text("F_fsg"), 20, colour::black), 2).anchor(0, 0.5f).atFraction(0.1f, kHeadingY);
    // Starting at 0.11 instead of the caption's 0.1 leaves a gap of 1% of the sheet between
    // caption and name.
    sheet.add(boldLabel(receiverName_, 20, colour::crimson), 2)
        .anchor(0, 0.5f)
        .at(sheet.size().at(0.11f, kHeadingY) + Point(to->width(), 0));

    const Rect area = textArea(sheet);
    const TextStyle style{.font = kPlainFont, .size = FontSize(20).points, .box = area.size, .align = Align::Left};
    field_ = sheet.add(make<TextField>(text("F_djsrxx"), style), 1).at(area.centre());
    field_->setPlaceholderColour(colour::black);
    field_->setTextColour({39, 18, 8});
}

bool WriteMessage::touchBegan(const Touch& touch) {
    if (field_->contains(touch.location)) {
        field_->attachKeyboard();
    } else {
        // A touch anywhere outside the field puts the keyboard away.
        field_->detachKeyboard();
    }
    return true;
}

void WriteMessage::sendEvent() {
    playButtonSound();
    // Comes before the test for empty text, so the keyboard is gone whether a message or a request
    // follows.
    field_->detachKeyboard();
    if (field_->text().empty()) return tell(text("F_yjnr"));
    request(Request::Send, receiverId_, field_->text(),
            [this](const Reply& reply) { UpdateHandleMessageComplete_Write(reply); });
}

void WriteMessage::UpdateHandleMessageComplete_Write(const Reply& reply) {
    const bool refused = reply.code() == kUndeliverable;
    // Other failures leave the screen open with its text, so the player can send again. An
    // undeliverable mail goes on, as it closes the screen just as a sent one does.
    if (!reply.succeeded() && !refused) return;
    tell(text(refused ? "F_yjsczj" : "F_yjfscg"), [this, refused] {
        if (owner_) owner_->removeMessage(refused);
    });
}

}  // namespace game
