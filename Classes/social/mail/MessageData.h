// One mail of the player's mailbox.
#pragma once

#include <string>

#include "Classes/foundation/Engine.h"

namespace game {

class MessageData : public Ref {
public:
    explicit MessageData(const Json& entry);

    std::string msgId;
    std::string content;
    std::string sendTime;
    std::string sendUser;
    std::string sendUserPic;
    std::string sendUserId;
    bool isRead;
};

}  // namespace game
