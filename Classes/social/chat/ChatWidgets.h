// What the parts of the chat window share.
#pragma once

#include "Classes/foundation/ui/Widgets.h"

namespace game::chat {

inline constexpr int kViewPriority = -131;
inline constexpr int kMenuPriority = -132;

/// A tab, or a choice of where a message goes.
Ptr<MenuItem> channelButton(const char* captionKey, Callback tapped);

/// Draws a line under a name that can be tapped, in the name's colour.
void underline(Label& name);

}  // namespace game::chat
