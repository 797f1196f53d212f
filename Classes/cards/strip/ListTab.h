// The tabs beside a card strip that choose between the deck and the bag.
#pragma once

#include "Classes/foundation/ui/Widgets.h"

namespace game {

/// Silent, and anchored at its left end. The tab whose list is shown is the disabled one.
Ptr<MenuItem> listTab(const char* captionKey, Colour tint, Callback tapped);

}  // namespace game
