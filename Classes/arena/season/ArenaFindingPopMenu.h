// Blocks all input while an arena opponent is sought and the battle loads.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class ArenaFindingPopMenu : public Popup {
public:
    static Ptr<ArenaFindingPopMenu> create() { return make<ArenaFindingPopMenu>(); }
    ArenaFindingPopMenu();
};

}  // namespace game
