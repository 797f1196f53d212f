// The pop-up that lists the player's latest ladder fights. Any tap closes it.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class FightingRecordLayer : public Popup {
public:
    static Ptr<FightingRecordLayer> create(const Json& entries) { return make<FightingRecordLayer>(entries); }
    explicit FightingRecordLayer(const Json& entries);

    void touchEnded(const Touch&) override { removeFromParent(); }
};

}  // namespace game
