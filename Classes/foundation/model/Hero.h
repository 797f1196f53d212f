// The player profile: filled from the login reply, changed by every screen, dropped at log-out.
#pragma once

#include "Classes/foundation/model/HeroData.h"

namespace engine {
class Node;
}

namespace game {

class Hero : public HeroData, public Singleton<Hero> {
public:
    /// Runs all the loaders below, in the order they need, on a login reply, and takes over its "first", "event",
    /// "tower", "task", "gift", "guid", "nametime", "use" and "award". The session key is not in that reply.
    void loadLoginReply(const Json& reply);
    /// An "award" object: "day", "ach" and "task".
    void setAwardCounts(const Json& award);

    void setHeroDataFromJson(const Json& heroInfo);
    void setEquipment(const Json& list);
    void setCailiao(const Json& list);
    void setTuzhi(const Json& list);
    void setTrain(const Json& list);
    /// The bag and the deck add the worn equipment's bonus, so the equipment is loaded first.
    void setFreeCardsFromJson(const Json& list);
    void setFightCardsFromJson(const Json& list);
    void setExpCardsFromJson(const Json& list);
    void setAlreadyCardsFromJson(const Json& list);
    /// Sets `loanSeconds` and swaps the card into the deck, which is loaded first.
    void setFriendsBorrowCardJson(const Json& loan);

    /// The loan's time has run out.
    void setFriendsBorrowCardStatusNormal();
    void resetLife() { life = maxLife; }

    Weak<Node> portrait;  ///< On the battle screen.
};

inline Hero& hero() { return Hero::share(); }

}  // namespace game
