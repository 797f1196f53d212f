// The tower's rules.
#pragma once

#include "Classes/adventure/common/RulesPopup.h"

namespace game {

// Joins the texts M_Tips1 to M_Tips6, each on a new row, into one block and hands it to the popup
// with its box.
class ChallengeInfo : public RulesPopup {
public:
    ChallengeInfo() : RulesPopup(exactly(24), 0.889f) {
        constexpr Size kBox{0.859f, 0.717f};
        std::string rules = text("M_Tips1");
        for (const char* key : {"M_Tips2", "M_Tips3", "M_Tips4", "M_Tips5", "M_Tips6"}) rules += "\n" + text(key);
        addRules(rules, 12, kBox, kBox.height / 2 + 0.086f);
    }
};

}  // namespace game
