// How chat lines and broadcasts read, in the chat window and on the frame bar alike.
#pragma once

#include <span>
#include <string>

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/net/ChatBody.h"

namespace game {

struct ChannelLook {
    const char* captionKey;
    Colour colour;
};
const ChannelLook& lookOf(ChatChannel channel);

/// Empty unless the line is an open one by a VIP.
std::string vipTag(const ChatBody& line);

/// With blanks for line feeds and other control characters, so that no message can fill the screen.
std::string oneLine(std::string words);

struct BroadcastSegment {
    const char* member;
    Colour tint;
    const char* font;
};
/// In the order in which they are read.
std::span<const BroadcastSegment> broadcastSegments();

}  // namespace game
