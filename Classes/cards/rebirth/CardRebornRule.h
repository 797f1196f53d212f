// The pop-up that explains rebirth.
#pragma once

#include "Classes/foundation/ui/PaperPopup.h"

namespace game {

class CardRebornRule : public PaperPopup {
public:
    static Ptr<CardRebornRule> createRuleMenu() { return make<CardRebornRule>(); }
    CardRebornRule();
};

}  // namespace game
