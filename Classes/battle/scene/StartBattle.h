// The last step from a screen into the battle scene.
#pragma once

#include "Classes/battle/scene/GameScene.h"
#include "Classes/foundation/ui/CutomWaitingView.h"

namespace game {

/// The opponent record, and whatever else the mode reads of GameScene's parameters, must be set.
inline void startBattle(BattleMode mode) {
    CutomWaitingView::DeleteWaitingAction();
    GameScene::atkType = mode;
    GameScene::_isHelpAtion = false;
    purgeTextures();
    director().replaceScene(GameScene::scene());
}

}  // namespace game
