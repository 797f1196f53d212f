// The list of the player's mails.
#pragma once

#include "Classes/foundation/ui/Screen.h"
#include "Classes/social/mail/MessageData.h"

namespace game {

class EMailListLayerDeletage {
public:
    virtual ~EMailListLayerDeletage() = default;
    virtual void GoReadMail(MessageData* /*mail*/) {}
};

class EMailList : public Screen {
public:
    static Ptr<EMailList> create() { return make<EMailList>(); }

    void init(EMailListLayerDeletage* /*owner*/) {}  // TODO
};

}  // namespace game
