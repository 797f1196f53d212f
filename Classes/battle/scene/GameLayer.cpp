// Setting a battle up, and the player's controls.
#include "Classes/battle/scene/GameLayer.h"

#include <algorithm>
#include <iterator>

#include "Classes/battle/effects/AnimationHandle.h"
#include "Classes/battle/effects/EffectTable.h"
#include "Classes/battle/effects/Particle.h"
#include "Classes/battle/effects/SprAnimation.h"
#include "Classes/battle/hud/BoardCards.h"
#include "Classes/battle/hud/ShowFightingUI.h"
#include "Classes/battle/rules/FightingLogic.h"
#include "Classes/battle/rules/RoundMachine.h"
#include "Classes/foundation/app/MusicForUI.h"
#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/net/GlobalSchedule.h"
#include "Classes/foundation/ui/CutomWaitingView.h"
#include "Classes/hub/HubCodes.h"

namespace game {
namespace {

constexpr int kBoxZ = 19;
constexpr float kTabletWindowWidth = 1024;

int stageProgress(int track) {
    switch (track) {
        case 1: return hero().taskNum;
        case 2: return hero().task2Num;
        case 3: return hero().task3Num;
        default: return 0;
    }
}

}  // namespace

Ptr<GameLayer> GameLayer::create() {
    auto layer = make<GameLayer>();
    running_ = layer;
    PlatformOperation::setScreenOpen(true);
    return layer;
}

GameLayer::GameLayer() : Screen(kBoxZ) {}

GameLayer::~GameLayer() = default;

void GameLayer::onCleanup() {
    // When the player fights again, the next battle may already be running.
    if (running_ == this) {
        running_ = nullptr;
        if (battle_ && !battle_->over) {
            setAddSpeed(1);
            music().setEffectOpen(true, true);
        }
        for (const std::string& sheet : std::exchange(loadedAhead_, {})) director().textures().removeSheet(sheet);
    }
    director().textures().removeUnusedTextures();
}

// Set-ups

void GameLayer::interfaceTemp(int missionId, int mapId, bool normal, int sceneProfile, int track) {
    mode_ = BattleMode::Stage;
    missionId_ = missionId;
    sceneProfile_ = sceneProfile;
    track_ = track;
    addBattlefield(format("battleM_{}.png", mapId), visible().centre(), false);
    if (normal) {
        music().playNormalSceneMusic();
    } else {
        music().playBossSceneMusic();
    }
    initUI(normal);
}

void GameLayer::initPvPUi(std::string revenge) {
    mode_ = BattleMode::Ladder;
    revenge_ = std::move(revenge);
    addBattlefield("battleM-pvp01.png", windowSize().centre(), true);
    music().playPVPSceneMusic();
    initUI(false);
}

void GameLayer::initArenaUi() {
    mode_ = BattleMode::Arena;
    addBattlefield("battleM-PVP2.png", windowSize().centre(), true);
    music().playPVPSceneMusic();
    initUI(false);
}

void GameLayer::initWolrdBoss() {
    mode_ = BattleMode::WorldBoss;
    bossStartingLife_ = enemy().deck.empty() ? 0 : enemy().deck.front()->hp;
    addBattlefield("battleM-boss01.png", windowSize().centre(), false);
    music().playBossSceneMusic();
    initUI(false);
}

void GameLayer::initMode(int floor) {
    mode_ = BattleMode::Tower;
    floor_ = floor;
    addBattlefield("tower-battle_bg.png", windowSize().centre(), true);
    music().playNormalSceneMusic();
    initUI(true);
}

void GameLayer::addBattlefield(const Asset& picture, Point centre, bool fitsTablets) {
    Sprite& battlefield = *add(sprite(picture), 0).at(centre);
    if (fitsTablets && windowSize().width == kTabletWindowWidth) battlefield.setScale(0.9014084f, 1.2f);
}

void GameLayer::initUI(bool normalOrder) {
    const BattleOptions options{.normalOrder = normalOrder, .worldBoss = mode_ == BattleMode::WorldBoss};
    battle_ = std::make_unique<Battle>(options, sharedRandom());
    FightingLogic::InitData(*battle_);
    loadSheets();

    AnimationHandle* queue = add(AnimationHandle::renew(*battle_), 2, AnimationHandle::kTag);
    BattlePresenter& presenter = *this;
    machine_ = std::make_unique<RoundMachine>(*battle_, presenter, queue);
    Particle::share().setaLayer(this);

    board_ = add(sprite("battleUI.png"), 1, Particle::kBoardTag).at(visible().centre() - Point(0, 10));
    hud_ = add(make<ShowFightingUI>(*this, *board_), 10);
    hud_->initUI(sceneProfile_);
    hud_->cards().showMy_Card();
    hud_->cards().showEnemy_Card();
    hud_->addCardPlayAtion();
    initBtnOff();
    run(opening());
}

void GameLayer::loadSheets() const {
    const std::vector<std::string> before = director().textures().sheets();
    BoardCards::loadSheets();
    SprAnimation::loadSheets();
    for (const char* sheet : sheetsShownIn(*battle_)) loadSheet(sheet);
    std::ranges::set_difference(director().textures().sheets(), before, std::back_inserter(loadedAhead_));
}

Action GameLayer::opening() {
    const auto start = act::call([this] { machine_->start(); });
    const auto allowInput = act::call([this] {
        hud_->setCardStartTouch();
        if (awaitsPlayer()) initBtnOPen();
    });
    if (scripted_) return act::sequence(act::delay(1.6f), allowInput, act::call([this] { GoAutoBtn(); }), start);
    if (battle_->normalOrder) return act::sequence(act::delay(1.5f), start, allowInput);
    if (battle_->worldBoss) return act::sequence(start, act::delay(1.5f), allowInput);
    // Input comes first: an opponent that can afford nothing hands the turn over at once.
    return act::sequence(act::delay(2), allowInput, start);
}

// Controls

bool GameLayer::awaitsPlayer() const { return machine_->awaitsPlayer(); }

bool GameLayer::playByHand(Card& card) { return machine_->playByHand(card); }

void GameLayer::GoAutoBtn() {
    hud_->showBudgetSparkle(false);
    initBtnOff();
    log("自动战斗");
    playSound("Attack.wav");
    machine_->startAutomatic();
}

void GameLayer::Gobattle_endBtn() {
    log("开始手动");
    hud_->showBudgetSparkle(false);
    playSound("Attack.wav");
    if (!tutorial::done(tutorial::kFirstBattle) && battle_->round == BattleGuide::kLastGuidedRound) {
        hud_->guide().setHelpNum(GuideStep::Close);
    } else if (hud_->guide().isShown()) {
        hud_->guide().setHelpNum(GuideStep::TurnEnded);
    }
    hud_->cards().showCardMove();
    initBtnOff();
    machine_->endTurn();
}

void GameLayer::GoskipBtn() {
    log("开始速战速决");
    hud_->showBudgetSparkle(false);
    CutomWaitingView::CreateWaitingAction();
    hud_->cards().hideCards();
    Particle::share().visible = false;
    music().setEffectOpen(false, true);
    log("{}", awaitsPlayer() ? "速战速决开始1" : "速战速决开始2");
    machine_->requestQuick();
}

void GameLayer::setAddSpeed(float speed) {
    Scheduler::main().setTimeScale(speed);
    if (GlobalSchedule* timer = GlobalSchedule::existing()) timer->scheduler().setTimeScale(1 / speed);
}

bool GameLayer::isskipItemBtnOK() const {
    if (!battle_->normalOrder && battle_->round == 1 && !skipReleased_) return false;
    switch (mode_) {
        case BattleMode::Stage: return scripted_ || missionId_ < stageProgress(track_);
        case BattleMode::Tower: return floor_ <= hero().towerTopFloor;
        default: return true;
    }
}

void GameLayer::initBtnOPen() {
    if (scripted_) return;
    hud_->setBtnOpen(true);
    // A guide keeps the buttons off and waits for a card, which the player may be unable to afford.
    if (!FightingLogic::isAddMyCardFighting(battle_->player)) hud_->setbattle_end(true);
    hud_->addCardPlayAtion();
}

void GameLayer::initBtnOff() {
    hud_->setBtnOpen(false);
    hud_->removeCardPlayAtion();
}

}  // namespace game
