// Another player's equipment.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class UserEqInfo : public Screen {
public:
    static Ptr<UserEqInfo> create() { return make<UserEqInfo>(); }

    void init(const Json& /*equipment*/) {}  // TODO
};

}  // namespace game
