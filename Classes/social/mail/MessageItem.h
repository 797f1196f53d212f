// Draws a row of the mail list.
#pragma once

#include "Classes/social/mail/MessageData.h"
#include "engine/scene/Sprite.h"

namespace game::MessageItem {

Size size();
Ptr<Sprite> getItem(const MessageData& mail);

}  // namespace game::MessageItem
