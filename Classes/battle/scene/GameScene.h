// The battle scene: it holds the fight and then its result, and leads back to where the player came from.
#pragma once

#include <string>

#include "Classes/battle/result/GameOverDelegate.h"
#include "Classes/battle/rules/BattleMode.h"
#include "Classes/battle/scene/GameLayerDelegate.h"
#include "Classes/foundation/ui/Screen.h"
#include "Classes/hub/bar/SceneFrameViewLayer.h"
#include "Classes/hub/navigator/Jumplogic.h"

namespace game {

class GameLayer;
class GameOver;

class GameScene : public Screen,
                  public GameLayerDelegate,
                  public GameOverDelegate,
                  public SceneFrameViewLayerDeletage,
                  public JumplogicDeletage {
public:
    /// Builds the battle at once.
    static Ptr<Scene> scene() { return sceneOf(create()); }
    static Ptr<GameScene> create();
    /// The live one, or null.
    static GameScene* shareGameScene() { return live_; }

    GameScene();

    /// Removes the fight and its result, and closes the navigator's screen.
    void removeGameLayer();
    void GameOver_Shop(Shop_Action tab) override;
    /// The way back then leads home.
    void setWentToShop() { wentToShop_ = true; }

    // Whoever starts a battle sets these before calling scene(). Nothing resets them.
    inline static BattleMode atkType = BattleMode::None;
    inline static bool _isHelpAtion = false;  ///< The scripted first battle.
    inline static int _missionId = 0;
    inline static int MapID = 0;           ///< Chooses a stage's battlefield.
    inline static bool _isNormal = false;  ///< False on a boss stage.
    inline static int _sceneProfile = 0;
    inline static int _pointsType = 0;   ///< The stage's difficulty, 1 to 3.
    inline static int curLayers = 0;     ///< The tower floor.
    inline static Json _json;            ///< A sweep's reply.
    inline static std::string _revenge;  ///< Of the challenged ladder row.

private:
    void addGameLayer();
    void addLayerBtn(bool won);
    void addGameOverLayer(bool won, const Json& reply);
    void ShowCheatTips();
    void GoOnAttak_Condition();
    void GoOnAttak_GameLayer();
    bool isUnlocked(int level);

    void GoGameOver(bool won, const Json& reply) override;
    void HelpBackMapLayer() override;
    void leaveBattle() override;
    void PveAddBtn() override { addLayerBtn(true); }
    void GoCardUPLayer() override;
    void GoEqUPLayer() override;
    void SceneFrameBrHandle(FrameTag tag) override;
    void BackLayer(SceneType top) override;
    void GoShopLayer() override;
    void Back_Scene() override;

    inline static Weak<GameScene> live_;

    Weak<GameLayer> controller_;
    Weak<GameOver> result_;
    Weak<SceneFrameViewLayer> bar_;
    Weak<Jumplogic> navigator_;
    bool wentToShop_ = false;
};

}  // namespace game
