// The home scene's start, its content switch, the frame bar's rows and the way back.
#include "Classes/hub/home/MainScene.h"

#include "Classes/account/menu/MainSceneMenuLayer.h"
#include "Classes/adventure/boss/WorldBoss.h"
#include "Classes/arena/hall/PvPScene.h"
#include "Classes/cards/rebirth/CardReborn.h"
#include "Classes/foundation/app/SavedAccount.h"
#include "Classes/foundation/net/GlobalSchedule.h"
#include "Classes/hub/home/TopInfoBar.h"
#include "Classes/hub/player/UserInfo_Layer.h"
#include "Classes/hub/tutorial/HelpOpen.h"
#include "Classes/social/friends/FriendScene.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr int kBarTag = 99;
constexpr int kLastGuidedEquipmentLevel = 9;
constexpr int kLastGuidedCardLevel = 10;

Weak<MainScene> published;

/// The caches are emptied before the next scene loads its pictures.
void leaveFor(Ptr<Scene> (*nextScene)()) {
    purgeTextures();
    director().replaceScene(nextScene());
}

}  // namespace

Ptr<Scene> MainScene::scene() {
    auto scene = make<Scene>();
    scene->add(create());
    return scene;
}

Ptr<MainScene> MainScene::create() {
    auto layer = make<MainScene>();
    layer->init();
    return layer;
}

MainScene* MainScene::shareMainScene() { return published; }

// The start

void MainScene::init() {
    // A battle may have left the clocks running fast.
    GlobalSchedule::share().scheduler().setTimeScale(1);
    Scheduler::main().setTimeScale(1);
    published = this;
    savedAccount::setLevel(std::to_string(hero().level));
    HelpOpen::setHelpOff();
    addMyInfo();

    if (backScene::is(backScene::kStageBattle)) {
        resumeAfterStage();
    } else if (backScene::is(backScene::kTowerBattle)) {
        resumeAfterTower();
    } else if (!tutorial::done(tutorial::kPrologueStarted) && hero().taskNum == 1) {
        startPrologue();
    } else {
        hero().setPushCeal();
        initMainLayer();
        initBtn();
    }
}

void MainScene::initBtn() {
    hero().setpush(SceneType::Home);
    bar_ = add(SceneFrameViewLayer::create(), kBarZ, kBarTag);
    bar_->initView(this, SceneType::Home);
    navigator_ = add(Jumplogic::create(), kContentZ);
    navigator_->initSceneBtn(bar_, this);
}

void MainScene::initMainLayer() {
    home_ = add(MainLayer::create(), 1);
    home_->init(this);
}

void MainScene::addMyInfo() {
    dismiss(topBar_);
    topBar_ = add(make<TopInfoBar>(TopInfoBar::Presses{.head = [this] { addUserInfoLayer(); },
                                                       .buyGold = [this] { addGemExchangeGoldLayer(); },
                                                       .buyStamina = [this] { addShop(Shop_Action::Mall); }}),
                  kContentZ);
}

// The content switch

void MainScene::removeLayer() {
    dismiss(topBar_);
    dismiss(home_);
    dismiss(tutorial_);
    map_ = nullptr;
    tower_ = nullptr;
    awards_ = nullptr;
    if (!childByTag(kContentTag)) return;
    // A stage list shares the tag with the map beneath it.
    while (Node* content = childByTag(kContentTag)) content->removeFromParent();
    purgeTextures();
}

void MainScene::makeRoomFor(SceneType screen, bool showChat) {
    removeLayer();
    hero().setpush(screen);
    bar_->freshenBtStaue(screen, showChat, showChat, true);
}

bool MainScene::hasReached(int level) {
    if (hero().level >= level) return true;
    isFunctionUnlock(level);
    return false;
}

void MainScene::isFunctionUnlock(int level) {
    if (const char* key = unlockLevel::noticeKey(level)) tell(text(key));
}

// The frame bar's rows

void MainScene::SceneFrameBrHandle(FrameTag tag) {
    const SceneType top = hero().getpop(false);
    navigator_->SceneFrameBrHandle(tag);
    switch (tag) {
        case FrameTag::Home: RemoveAllLayer(); break;
        case FrameTag::Equipment: addEqMenu(); break;
        case FrameTag::Cards: addCardEenu(); break;
        case FrameTag::Map: addMap(); break;
        case FrameTag::Pvp: addPvp(); break;
        case FrameTag::Friends: addFriendScene(); break;
        case FrameTag::SystemMenu: addMainMenu(); break;
        case FrameTag::Shop: addShop(Shop_Action::CardDraw); break;
        case FrameTag::DrawCards:
            // From the card upgrade, the navigator has opened a shop of its own.
            if (top != SceneType::CardUpgrade) addShop(Shop_Action::CardDraw);
            break;
        case FrameTag::TowerFight: addGameLayer(); break;
        case FrameTag::TowerSweep: tower_Fast(); break;
        case FrameTag::Reset:
            if (tower_) tower_->reSet();
            break;
        default: break;
    }
}

void MainScene::addEqMenu() {
    // Only after the gate: a refused press leaves nothing to come back from, and the way home must stay home.
    if (!hasReached(unlockLevel::kEquipment)) return;
    planReturn();
    removeLayer();
    if (hero().level <= kLastGuidedEquipmentLevel) addHelp(TutorialStep::EquipmentMenu);
}

void MainScene::addCardEenu() {
    planReturn();
    removeLayer();
    if (hero().level <= kLastGuidedCardLevel) addHelp(TutorialStep::CardMenu);
}

void MainScene::addMainMenu() {
    makeRoomFor(SceneType::SystemMenu);
    const auto menu = MainSceneMenuLayer::create();
    menu->initMainSceneMenuLayer(bar_);
    showContent(menu);
}

void MainScene::addUserInfoLayer() {
    makeRoomFor(SceneType::PlayerInfo);
    const auto card = UserInfo_Layer::create();
    card->initUI({}, InfoTyep::Own);
    showContent(card);
}

// Other scenes

void MainScene::addPvp() {
    if (!hasReached(unlockLevel::kPvp)) return;
    removeLayer();
    backScene::set(backScene::kHomeToPvp);
    leaveFor(&PvPScene::scene);
}

void MainScene::addFriendScene() {
    removeLayer();
    leaveFor(&FriendScene::scene);
}

void MainScene::addBoss() {
    if (hasReached(MainLayer::kBossLevel)) addBossLayer();
}

void MainScene::addBossLayer() { leaveFor(&WorldBoss::scene); }

// The way back

void MainScene::planReturn() {
    if (adventure_ == Adventure::Map) returnToMap_ = true;
    if (adventure_ == Adventure::Tower) returnToTower_ = true;
}

void MainScene::BackLayer(SceneType top) {
    if (CardReborn* rebirth = CardReborn::shareCardReborn()) rebirth->stopListening();
    // The shop goes first: a screen that has waited beneath it is saved now, and may have a refusal to show.
    if (bar_->screen() == SceneType::Shop && top == SceneType::Home) removeLayer();
    navigator_->BackLayer(top);
}

void MainScene::Back_Scene() {
    const bool returning = returnToMap_ || returnToTower_;
    switch (hero().getpop(false)) {
        case SceneType::Home: RemoveAllLayer(); break;
        case SceneType::EquipmentMenu: addEqMenu(); break;
        case SceneType::MapSetMenu: addMap(); break;
        case SceneType::CardUpgrade: removeLayer(); break;
        case SceneType::ChapterMap: returning ? RemoveAllLayer() : addMapLayer(); break;
        case SceneType::Tower: returning ? RemoveAllLayer() : addMooreLayer(); break;
        // The shop has replaced these, so there is nothing to come back to.
        case SceneType::CardMenu:
        case SceneType::Awards: BackLayer(hero().getpop(true)); break;
        default: break;
    }
}

void MainScene::RemoveAllLayer() {
    bar_->refreshTouch(false, 0);
    if (awards_) {
        awards_->backBtn();
    } else if (adventure_ == Adventure::Tower && returnToTower_) {
        addMooreLayer();
    } else if (adventure_ == Adventure::Map && returnToMap_) {
        addMapLayer();
    } else {
        removeAllChildLayer();
    }
}

/// Going home builds the scene anew, which also undoes whatever the tutorial has disabled.
void MainScene::removeAllChildLayer() {
    backScene::set(backScene::kHome);
    hero().setpush(SceneType::Home);
    director().runningScene()->removeAllChildren();
    leaveFor(&MainScene::scene);
}

}  // namespace game
