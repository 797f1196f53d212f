/*
 * Runs a battle's screen flow: the fight, then its result, then the way to the next screen.
 * create() reads the static parameters and either builds a GameLayer for the mode or, for the two
 * sweeps, goes straight to a result made from _json. A finished fight arrives in GoGameOver, which
 * adds the result and, unless a level-up panel comes first, the bar with its navigator. From there
 * the player fights again in a new scene built from the same statics, opens the shop or an upgrade
 * screen, or leaves. Leaving goes through the navigator if there is one, otherwise through
 * Back_Scene.
 */
#include "Classes/battle/scene/GameScene.h"

#include "Classes/adventure/boss/WorldBoss.h"
#include "Classes/arena/hall/PvPScene.h"
#include "Classes/battle/result/GameOver.h"
#include "Classes/battle/scene/GameLayer.h"
#include "Classes/foundation/app/MusicForUI.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/ui/CutomWaitingView.h"
#include "Classes/hub/home/MainScene.h"
#include "Classes/shop/store/ShopLayer.h"

namespace game {
namespace {

// The bar at 11 has to stay above the fight, the result and the navigator, which share 10.
constexpr int kContentZ = 10;
constexpr int kBarZ = 11;
constexpr int kBoxZ = 19;
constexpr int kShopTag = 99;

// Only compares and never charges: the caller checks the price against the player's stamina. Track
// 1 costs 5 on a normal stage and 10 otherwise, while tracks 2 and 3 ignore the flag. Another
// track costs 0.
int staminaPrice(int track, bool normalStage) {
    switch (track) {
        case 1: return normalStage ? 5 : 10;
        case 2: return 15;
        case 3: return 20;
        default: return 0;
    }
}

// Deck, bag and experience cards share one total, so free room in the deck makes up for a crowded
// bag. With limits of 10 and 40, the 50th card makes it full.
bool bagIsFull() {
    const auto cards = std::ssize(hero().deck) + std::ssize(hero().bag) + std::ssize(hero().experienceCards);
    return hero().deckLimit + hero().bagLimit <= cards;
}

/// The same deck at full life. The starter may have given the opponent another name or picture than the reply.
void rebuildOpponent() {
    // Copies, because filling the record from the reply overwrites both fields.
    const std::string name = enemy().name;
    const std::string picture = enemy().picture;
    enemy().fillFromStageReply(enemy().reply);
    enemy().name = name;
    enemy().picture = picture;
}

// The codes that addGameOverLayer pushes. Back_Scene has to strip them, so a new result code
// belongs here too.
bool isResultCode(SceneType code) {
    return code == SceneType::StageWon || code == SceneType::StageLost || code == SceneType::BattleResult;
}

// The running scene's children go first, so that nothing on screen still uses the sheets when they
// are removed. This may release the GameScene that called, so callers do nothing after it.
void leaveFor(std::string_view origin, Ptr<Scene> (*build)()) {
    backScene::set(origin);
    director().runningScene()->removeAllChildren();
    // Before the next scene is built, since it loads sheets of its own.
    director().textures().removeAllSheets();
    purgeTextures();
    director().replaceScene(build());
}

}  // namespace

Ptr<GameScene> GameScene::create() {
    auto layer = make<GameScene>();
    // Set before the layers are built, so that code running during the build already finds this
    // scene through shareGameScene().
    live_ = layer;
    layer->addGameLayer();
    return layer;
}

GameScene::GameScene() : Screen(kBoxZ) {}

void GameScene::addGameLayer() {
    // A sweep has no fight to show: controller_ stays null and the result counts as won.
    if (atkType == BattleMode::TowerSweep || atkType == BattleMode::StageSweep) {
        addLayerBtn(true);
        return addGameOverLayer(true, _json);
    }
    controller_ = add(GameLayer::create(), kContentZ);
    controller_->setOwner(this);
    controller_->setScripted(_isHelpAtion);
    switch (atkType) {
        case BattleMode::Stage:
            return controller_->interfaceTemp(_missionId, MapID, _isNormal, _sceneProfile, _pointsType);
        case BattleMode::Ladder: return controller_->initPvPUi(_revenge);
        case BattleMode::Tower: return controller_->initMode(curLayers);
        case BattleMode::WorldBoss: return controller_->initWolrdBoss();
        case BattleMode::Arena: return controller_->initArenaUi();
        default: break;
    }
}

// The bar and the navigator stay, since the shop and the upgrade screens that follow use them.
void GameScene::removeGameLayer() {
    dismiss(controller_);
    dismiss(result_);
    if (navigator_) navigator_->removeLayer();
}

// The result

void GameScene::GoGameOver(bool won, const Json& reply) {
    // With a level-up in a stage's reply the bar is held back, and PveAddBtn adds it later.
    const bool levelPanelComesFirst = atkType == BattleMode::Stage && !reply["isUpgrade"].empty();
    if (!levelPanelComesFirst) addLayerBtn(won);
    addGameOverLayer(won, reply);
}

void GameScene::addLayerBtn(bool won) {
    // Several paths may ask for the bar, so a second call changes nothing. The bar and the
    // navigator are made together, hence a bar implies a navigator.
    if (bar_) return;
    const SceneType stageRows = won ? SceneType::StageWon : SceneType::StageLost;
    bar_ = add(SceneFrameViewLayer::create(), kBarZ);
    bar_->initView(this, atkType == BattleMode::Stage ? stageRows : SceneType::BattleResult);
    navigator_ = add(Jumplogic::create(), kContentZ);
    navigator_->initSceneBtn(bar_, this);
}

void GameScene::addGameOverLayer(bool won, const Json& reply) {
    // This reply gets a message in place of a result: no GameOver is made and nothing is pushed.
    if (reply["result"].toString() == "6") return ShowCheatTips();

    // The screen hides the board, which need not be drawn any more.
    if (controller_) controller_->setVisible(false);
    GameOver& result = *add(GameOver::create(this), kContentZ);
    result_ = &result;
    result.isPvP = atkType == BattleMode::Ladder;
    result.isTower = atkType == BattleMode::Tower;
    if (result.isPvP) {
        hero().setpush(SceneType::BattleResult);
    } else if (won || atkType != BattleMode::WorldBoss) {
        // Pushed so that the way back knows a result was on top. A lost world boss fight pushes
        // nothing.
        hero().setpush(won ? SceneType::StageWon : SceneType::StageLost);
    }

    switch (atkType) {
        case BattleMode::Ladder: return won ? result.initVictory(reply) : result.initPvPFailure(reply);
        case BattleMode::WorldBoss: return won ? result.initBossVictor() : result.initBossFailure();
        case BattleMode::TowerSweep: return result.TowerRaidsEnd(reply);
        case BattleMode::StageSweep: return result.MapRaidsEnd(reply);
        default: return won ? result.initVictory(reply) : result.initFailure();
    }
}

void GameScene::ShowCheatTips() {
    if (bar_) bar_->setVisible(false);
    tell(text("Msg_M_wg"), [this] {
        // Keeps Back_Scene from returning to the world boss screen.
        wentToShop_ = true;
        BackLayer(SceneType::Home);
    });
}

// Where the result leads

void GameScene::GoShopLayer() {
    wentToShop_ = true;
    hero().getCealpop();
    backScene::set(backScene::kHome);
    GameOver_Shop(Shop_Action::Recharge);
}

// Any shop already open is removed by its tag first, so two never overlap. addLayerBtn must run
// before bar_ is used, and it does nothing if the bar exists.
void GameScene::GameOver_Shop(Shop_Action tab) {
    removeGameLayer();
    removeChildByTag(kShopTag);
    addLayerBtn(true);  // The arena's result has no bar.
    bar_->freshenBtStaue(SceneType::Shop, false, false, true);
    add(ShopLayer::create(), 1, kShopTag)->initWithFirstAction(tab, bar_);
}

/// Asked before the result goes, since the navigator's refusal would leave an empty scene.
bool GameScene::isUnlocked(int level) {
    if (hero().level >= level) return true;
    // The text key is built from the level, so level 20 needs an entry named levelLimit20.
    tell(text(format("levelLimit{}", level)));
    return false;
}

void GameScene::GoCardUPLayer() {
    if (!isUnlocked(unlockLevel::kCardUpgrade)) return;
    removeGameLayer();
    navigator_->addCardUp();
}

void GameScene::GoEqUPLayer() {
    if (!isUnlocked(unlockLevel::kEquipment)) return;
    removeGameLayer();
    navigator_->addEquipmentUp();
}

void GameScene::SceneFrameBrHandle(FrameTag tag) {
    navigator_->SceneFrameBrHandle(tag);
    if (tag == FrameTag::FightAgain) GoOnAttak_Condition();
}

// Fighting again

void GameScene::GoOnAttak_Condition() {
    // Done before any question, so that each path into the next fight meets a restored deck.
    rebuildOpponent();
    const auto leave = [this] { BackLayer(SceneType::ChapterMap); };
    // Stamina is checked before the bag. On track 2, 10 stamina and 4 extra fall short of 15, so
    // the shop is offered, and refusing leads to the chapter map.
    if (hero().stamina + hero().extraStamina < staminaPrice(_pointsType, _isNormal)) {
        ask({.message = text("L_tlbzTips"), .yes = [this] { GameOver_Shop(Shop_Action::Mall); }, .no = leave});
    } else if (!hasBox() && bagIsFull()) {
        ask({.message = text("L_tlbzTips1"), .yes = [this] { GoOnAttak_GameLayer(); }, .no = leave});
    } else {
        GoOnAttak_GameLayer();
    }
}

// Clears the old scene before scene() builds the next one, which reads the same static parameters
// and takes over live_.
void GameScene::GoOnAttak_GameLayer() {
    hero().getpop(true);
    director().runningScene()->removeAllChildren();
    director().replaceScene(scene());
}

// Leaving

void GameScene::HelpBackMapLayer() { leaveFor(backScene::kStageBattle, MainScene::scene); }

void GameScene::leaveBattle() { BackLayer(hero().getpop(false)); }

void GameScene::BackLayer(SceneType top) {
    log("返回到的界面:{}", static_cast<int>(top));
    removeGameLayer();
    removeChildByTag(kShopTag);
    music().playUIBackgroundMusic();
    if (navigator_) {
        navigator_->BackLayer(top);
    } else {
        Back_Scene();
    }
}

// Result codes are dropped from the top until a real screen shows. With StageWon above ChapterMap,
// StageWon goes and the stage branch is taken. Without this step a result code would match no
// branch and lead home.
void GameScene::Back_Scene() {
    while (isResultCode(hero().getpop(false))) hero().getCealpop();
    const SceneType top = hero().getpop(false);
    if (top == SceneType::ChapterMap) {
        leaveFor(backScene::kStageBattle, MainScene::scene);
    } else if (top == SceneType::Tower) {
        leaveFor(backScene::kTowerBattle, [] {
            auto home = MainScene::scene();
            home->add(CutomWaitingView::create(), 100);
            return home;
        });
    } else if (top == SceneType::Ladder) {
        leaveFor(backScene::kLadderBattle, PvPScene::scene);
    } else if (top == SceneType::Home && atkType == BattleMode::WorldBoss && !wentToShop_) {
        leaveFor(backScene::kBossBattle, WorldBoss::scene);
    } else {
        leaveFor(backScene::kHome, MainScene::scene);
    }
}

}  // namespace game
