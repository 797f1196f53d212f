// The screen on which a mail is written. Its buttons are the frame bar's.
#pragma once

#include "Classes/social/mail/MailScreen.h"
#include "engine/widgets/TextInput.h"

namespace game {

class WriteMessageDeletage {
public:
    virtual ~WriteMessageDeletage() = default;
    /// The player has seen what became of the mail.
    virtual void removeMessage(bool /*refused*/) {}
};

class WriteMessage : public MailScreen {
public:
    static Ptr<WriteMessage> create() { return make<WriteMessage>(); }

    void setOwner(WriteMessageDeletage* owner) { owner_ = weakOwner(owner); }
    void setReceiver(std::string userId, std::string name);

    void showUI();
    void sendEvent();

    bool touchBegan(const Touch& touch) override;

private:
    void UpdateHandleMessageComplete_Write(const Reply& reply);

    Weak<WriteMessageDeletage> owner_;
    std::string receiverId_;
    std::string receiverName_;
    Weak<TextField> field_;
};

}  // namespace game
