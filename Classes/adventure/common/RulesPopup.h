// The sheet on which the tower and the world boss explain their rules. Its button removes it.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class RulesPopup : public Popup {
protected:
    /// `titleHeight` is a fraction of the sheet's height.
    RulesPopup(FontSize titleSize, float titleHeight);

    /// Left-aligned in a box and centred at `height`; both are fractions of the sheet.
    void addRules(const std::string& rules, FontSize size, Size box, float height);

private:
    Sprite* sheet_;
};

}  // namespace game
