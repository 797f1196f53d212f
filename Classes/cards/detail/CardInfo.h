// The modal pop-up that shows a card large, or a player's totals in a battle. Any tap closes it.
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
    static constexpr int kPriority = -134;

    static Ptr<CardInfo> create() { return make<CardInfo>(); }
    /// For screens with nothing to do when it closes: the popup is added to `screen` and removes itself.
    static void open(Node& screen, Card& card, int z = 20);

    CardInfo();

    void initWithCard(Card* card, CardInfoDelegate* owner);
    void initEq(SummarySide side, CardInfoDelegate* owner);
    void removeCardInfo();

    bool touchBegan(const Touch&) override { return true; }
    void touchEnded(const Touch& touch) override;

    /// Set before initWithCard: the popup saves its picture for the share panel.
    bool wantSnapshot = false;

private:
    void saveSnapshot();

    Weak<CardInfoDelegate> owner_;
    bool removesItself_ = false;
};

}  // namespace game
