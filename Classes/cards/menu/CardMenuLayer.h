// The card menu: deck, upgrade, training, rebirth and selling.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class CardMenuLayerDelegate {
public:
    virtual ~CardMenuLayerDelegate() = default;
    virtual void removeCardMeunLayer() {}
    virtual void addCardUp() {}
    virtual void addCardEdit() {}
    virtual void addCardSell() {}
    virtual void addCardRoome() {}
    virtual void addCardReborn() {}
};

class CardMenuLayer : public Screen {
public:
    static Ptr<CardMenuLayer> create() { return make<CardMenuLayer>(); }

    void init(CardMenuLayerDelegate* owner) { owner_ = weakOwner(owner); }  // TODO

private:
    Weak<CardMenuLayerDelegate> owner_;
};

}  // namespace game
