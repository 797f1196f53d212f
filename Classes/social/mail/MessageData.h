// One mail between players.
#pragma once

#include <string>

#include "Classes/foundation/Engine.h"

namespace game {

class MessageData : public Ref {
public:
    std::string msgId;
    std::string content;
    std::string sendTime;
    std::string sendUser;
    std::string sendUserPic;
    std::string sendUserId;
    bool isRead = false;
};

}  // namespace game
