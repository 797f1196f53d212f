// Reveals the cards of a draw.
#pragma once

#include <string>
#include <vector>

#include "Classes/foundation/ui/Screen.h"

namespace game {

class ShowCardDelegate {
public:
    virtual ~ShowCardDelegate() = default;
    virtual void removeShowCard() {}
    virtual void BuyAnotherOne() {}
};

class ShowCard : public Screen {
public:
    static Ptr<ShowCard> create() { return make<ShowCard>(); }

    /// The cards are in the profile already; `ids` are their instance ids.
    void initWithDelegate(ShowCardDelegate* owner, const std::vector<std::string>& /*ids*/) {
        owner_ = weakOwner(owner);
    }                                                                               // TODO
    void shownewCard(const std::vector<std::string>& /*ids*/, bool /*explode*/) {}  // TODO

private:
    Weak<ShowCardDelegate> owner_;
};

}  // namespace game
