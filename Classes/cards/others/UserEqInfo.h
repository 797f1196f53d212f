// Another player's equipment: on a figure, and in a list with what each piece adds.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class UserEqInfo : public Screen {
public:
    static Ptr<UserEqInfo> create() { return make<UserEqInfo>(); }
    UserEqInfo();

    void init(const Json& equipment);

    bool touchBegan(const Touch&) override { return true; }

private:
    void addToList(const Equipment& piece, int row);

    Weak<Node> figure_;
    Weak<Node> list_;
};

}  // namespace game
