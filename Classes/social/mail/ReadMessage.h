// Shows one mail.
#pragma once

#include "Classes/foundation/ui/Screen.h"
#include "Classes/social/mail/MessageData.h"

namespace game {

class ReadMessageDelegate {
public:
    virtual ~ReadMessageDelegate() = default;
    /// The mail has been deleted.
    virtual void rmoveReadMessage() {}
};

class ReadMessage : public Screen {
public:
    static Ptr<ReadMessage> create() { return make<ReadMessage>(); }

    void setMail(MessageData* /*mail*/) {}            // TODO
    void setOwner(ReadMessageDelegate* /*owner*/) {}  // TODO
    void updateSetIsRead() {}                         // TODO
    void showUI() {}                                  // TODO
    void deleteEvent() {}                             // TODO
};

}  // namespace game
