// The list of the player's mails.
#pragma once

#include <vector>

#include "Classes/social/mail/MailScreen.h"

namespace game {

class EMailListLayerDeletage {
public:
    virtual ~EMailListLayerDeletage() = default;
    // The list gives up its own reference at the next refresh, so an owner that needs the mail for
    // longer must hold it in a Ptr.
    virtual void GoReadMail(MessageData* /*mail*/) {}
};

class EMailList : public MailScreen {
public:
    static Ptr<EMailList> create() { return make<EMailList>(); }

    void init(EMailListLayerDeletage* owner);
    void refreshMsgList();

private:
    void UpdateHandleMessageComplete_List(const Reply& reply);
    void showMessageList();
    void readfEvent(int index);

    Weak<EMailListLayerDeletage> owner_;
    Weak<Node> table_;
    Weak<Node> noneMark_;
    // Row n of the table shows element n, so the order must not change while the table is shown.
    std::vector<Ptr<MessageData>> mails_;
};

}  // namespace game
