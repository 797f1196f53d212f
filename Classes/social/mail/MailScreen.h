// What the three mail screens share: their one endpoint, and the sheet that a mail is read from or written on.
#pragma once

#include "Classes/foundation/ui/Screen.h"
#include "Classes/social/mail/MessageData.h"

namespace game {

class MailScreen : public Screen {
protected:
    enum class Request { Send = 1, List = 2, MarkRead = 3, Delete = 4 };

    /// The height of the sheet's first line, as a fraction.
    static constexpr float kHeadingY = 0.776f;

    MailScreen() : Screen(20) {}

    /// `id` is the receiver's when sending, and otherwise the mail's. Only marking goes without the waiting view.
    void request(Request type, const std::string& id, const std::string& content, ReplyHandler handler);

    /// Left of the frame bar, and `lower` points below the middle.
    Sprite& addSheet(float lower = 0);
    /// The box of the mail's text, in the sheet.
    static Rect textArea(const Node& sheet);
};

}  // namespace game
