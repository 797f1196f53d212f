// Another player's cards.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class UserCardsInfo : public Screen {
public:
    static Ptr<UserCardsInfo> create() { return make<UserCardsInfo>(); }

    void init(const Json& /*cards*/) {}  // TODO
};

}  // namespace game
