// The world boss's rules.
#pragma once

#include "Classes/adventure/common/RulesPopup.h"

namespace game {

// Places four rule texts below one another, at heights 0.7, 0.55, 0.4 and 0.25, in the order of
// their keys.
class BossInfoLayer : public RulesPopup {
public:
    BossInfoLayer() : RulesPopup(16, 0.866f) {
        float height = 0.7f;
        for (const char* key : {"B_Tips1", "B_Tips2", "B_Tips3", "B_Tips4"}) {
            addRules(text(key), 14, {0.86f, 0}, height);
            height -= 0.15f;
        }
    }
};

}  // namespace game
