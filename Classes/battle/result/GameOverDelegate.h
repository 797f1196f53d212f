// What the result screen asks of its scene.
#pragma once

#include "Classes/shop/store/Shop_Action.h"

namespace game {

class GameOverDelegate {
public:
    virtual ~GameOverDelegate() = default;
    virtual void GameOver_Shop(Shop_Action /*tab*/) {}
    virtual void GoCardUPLayer() {}
    virtual void GoEqUPLayer() {}
    /// The level-up panel has gone, so the frame bar may come.
    virtual void PveAddBtn() {}
};

}  // namespace game
