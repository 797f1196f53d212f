// Another player's cards, in a strip. A tap shows one large.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class CardRow;

class UserCardsInfo : public Screen {
public:
    static Ptr<UserCardsInfo> create() { return make<UserCardsInfo>(); }

    void init(const Json& cards);

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    Weak<CardRow> strip_;
    bool moved_ = false;
};

}  // namespace game
