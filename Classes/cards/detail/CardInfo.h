// The popup that shows a card's face and information side, or the summary of one side of a battle.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class Card;

enum class SummarySide { Player = 0, Opponent = 1 };

class CardInfoDelegate {
public:
    virtual ~CardInfoDelegate() = default;
    /// The popup has emptied itself, and the owner removes it.
    virtual void removeCardInfoLayer() {}
};

class CardInfo : public Screen {
public:
    static Ptr<CardInfo> create() { return make<CardInfo>(); }

    void initWithCard(Card* /*card*/, CardInfoDelegate* owner) { owner_ = weakOwner(owner); }  // TODO
    void initEq(SummarySide /*side*/, CardInfoDelegate* owner) { owner_ = weakOwner(owner); }  // TODO

    /// Set before initWithCard: the popup saves its picture for the share panel.
    bool wantSnapshot = false;

private:
    Weak<CardInfoDelegate> owner_;
};

}  // namespace game
