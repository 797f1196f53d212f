// Shows the card that a friend lends, and leads on to borrowing it.
#pragma once

#include "Classes/foundation/model/FriendsData.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class FightTogetherLayer : public Popup {
public:
    /// The friend must lend a card.
    static Ptr<FightTogetherLayer> create(FriendsData* lender) { return make<FightTogetherLayer>(lender); }
    explicit FightTogetherLayer(FriendsData* lender);

private:
    void inviteButtonFunc();

    Ptr<FriendsData> lender_;
};

}  // namespace game
