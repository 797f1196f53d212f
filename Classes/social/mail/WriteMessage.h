// Writes a mail to one player.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class WriteMessageDeletage {
public:
    virtual ~WriteMessageDeletage() = default;
    virtual void removeMessage(bool /*refused*/) {}
};

class WriteMessage : public Screen {
public:
    static Ptr<WriteMessage> create() { return make<WriteMessage>(); }

    void setReceiver(const std::string& /*userId*/, const std::string& /*name*/) {}  // TODO
    void setOwner(WriteMessageDeletage* /*owner*/) {}                                // TODO
    void showUI() {}                                                                 // TODO
    void sendEvent() {}                                                              // TODO
};

}  // namespace game
