// The battle scene: it holds the fight and then its result, and leads back to where the player came from.
#pragma once

#include <string>

#include "Classes/battle/rules/BattleMode.h"
#include "Classes/foundation/ui/Screen.h"
#include "Classes/shop/store/Shop_Action.h"

namespace game {

class GameScene : public Screen {
public:
    static Ptr<Scene> scene() {
        auto scene = make<Scene>();
        scene->add(create());
        return scene;
    }
    static Ptr<GameScene> create() {
        auto layer = make<GameScene>();
        live_ = layer;
        return layer;  // TODO
    }
    /// The live one, or null.
    static GameScene* shareGameScene() { return live_; }

    /// Removes the fight and its result, and closes the navigator's screen.
    void removeGameLayer() {}                   // TODO
    void GameOver_Shop(Shop_Action /*tab*/) {}  // TODO
    /// The way back then leads home.
    void setWentToShop() { wentToShop_ = true; }

    // Whoever starts a battle sets these before calling scene(). Nothing resets them.
    inline static BattleMode atkType = BattleMode::None;
    inline static bool _isHelpAtion = false;  ///< The scripted first battle.
    inline static int _missionId = 0;
    inline static int MapID = 0;           ///< Chooses a stage's battlefield.
    inline static bool _isNormal = false;  ///< False on a boss stage.
    inline static int _SceneProfile = 0;
    inline static int _PointsType = 0;   ///< The stage's difficulty, 1 to 3.
    inline static int curLayers = 0;     ///< The tower floor.
    inline static Json _json;            ///< A sweep's reply.
    inline static std::string _revenge;  ///< Of the challenged ladder row.

private:
    inline static Weak<GameScene> live_;
    bool wentToShop_ = false;
};

}  // namespace game
