// Shows one mail. Its buttons are the frame bar's.
#pragma once

#include "Classes/social/mail/MailScreen.h"

namespace game {

class ReadMessageDelegate {
public:
    virtual ~ReadMessageDelegate() = default;
    /// The mail was deleted.
    virtual void rmoveReadMessage() {}
};

class ReadMessage : public MailScreen {
public:
    static Ptr<ReadMessage> create() { return make<ReadMessage>(); }

    void setOwner(ReadMessageDelegate* owner) { owner_ = weakOwner(owner); }
    /// Comes before everything below.
    void setMail(Ptr<MessageData> mail) { mail_ = std::move(mail); }

    void updateSetIsRead();
    void showUI();
    void deleteEvent();

private:
    void shadeHeading(Sprite& sheet, float left, float right);

    Weak<ReadMessageDelegate> owner_;
    Ptr<MessageData> mail_;
};

}  // namespace game
