// The home screen: its scenery and the buttons for awards, offers and the world boss.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class MainSceneDeletage {
public:
    virtual ~MainSceneDeletage() = default;
    virtual void addBoss() {}
    virtual void addAwardLayer() {}
    virtual void addActionLayer() {}
    virtual void addFirstInfo() {}
    virtual void addGiftCenter() {}
};

class MainLayer : public Screen {
public:
    static Ptr<MainLayer> create() { return make<MainLayer>(); }

    void init(MainSceneDeletage* owner) { owner_ = weakOwner(owner); }  // TODO

private:
    Weak<MainSceneDeletage> owner_;
};

}  // namespace game
