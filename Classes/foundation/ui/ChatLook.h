// How other players' words and the broadcasts read, in the chat window, in mail and on the frame bar alike.
#pragma once

#include <span>
#include <string>

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/net/ChatBody.h"
#include "engine/scene/Label.h"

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
/// Cuts a text that is wider than `width`, and ends it with an ellipsis.
Ptr<Label> shortened(Ptr<Label> words, float width);

struct BroadcastSegment {
    const char* member;
    Colour tint;
    const char* font;
};
/// In the order in which they are read.
std::span<const BroadcastSegment> broadcastSegments();

}  // namespace game
