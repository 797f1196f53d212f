/*
 * Builds the tower's screen from the floor list and the profile's progress, then keeps one floor
 * chosen for the panel, the column and the fight. For a fight, upEnemyDate starts the preloading
 * and requests the opponent, the reply fills the enemy, and goGameLayer starts the battle as the
 * gate's callback. init has to run before the rest, since it creates the column and the panel they
 * use.
 */
#include "Classes/adventure/tower/ChallengeLayer.h"

#include <algorithm>

#include "Classes/adventure/tower/ChallengeInfo.h"
#include "Classes/adventure/tower/FloorColumn.h"
#include "Classes/adventure/tower/FloorPanel.h"
#include "Classes/battle/scene/StartBattle.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/ui/TopBar.h"

namespace game {
namespace {

/// After the menus, the frame bar and the column's scrolling.
constexpr int kTouchPriority = 1;

std::set<int> finishedFloors() {
    std::set<int> floors;
    for (const Json& floor : hero().towerFloors.items()) floors.insert(floor.toInt());
    return floors;
}

}  // namespace

void ChallengeLayer::init(const Json& floors, SceneFrameViewLayer* bar) {
    bar_ = bar;
    listenForTouches(kTouchPriority);
    floors_ = {floors.items().begin(), floors.items().end()};
    // The beaten floors and the next one.
    const int count = static_cast<int>(floors_.size());
    // With 10 floors and a top floor of 3, 4 are shown. A top floor of 10 still gives 10, and an
    // empty list gives 0.
    shownFloors_ = std::min(std::clamp(hero().towerTopFloor, 0, count) + 1, count);
    initUi();
}

void ChallengeLayer::initUi() {
    addTopBar(*this, 3, "CMbn_BG.png", 0.1f)
        .add(make<AmountPlate>(21, "gold_bg.png", kBoldFont))
        .atFraction(0.3f, 0.44f)
        ->show(hero().gold);
    add(sprite("PUB-Bg3.png"), 1).at(visible().centre()).scale(PointConversion::iPadScale());

    const int lowest = getMinNoChallengeLayer();
    // With every shown floor finished, the highest one is chosen, for viewing only.
    const int floor = lowest == kNoFloor ? shownFloors_ : lowest;
    if (lowest != kNoFloor) log("{}==tmp_curLayer", lowest);

    const float y = visible().centre().y - (ConfigGeneralMethod::isFrameLong() ? unit().height / 2 : 0);
    const Point tower{1.1f * visible().centre().x, y};
    panel_ = add(make<FloorPanel>(), 1).at(visible().at(0.18f, 0).x, y);
    column_ = add(make<FloorColumn>(shownFloors_, floor, finishedFloors()), 1).at(tower);
    add(sprite("Cng-k.png"), 2).at(tower);
    // Needs both the column and the panel, so it follows their creation.
    chooseFloor(floor);
    addRulesButton();
}

void ChallengeLayer::addRulesButton() {
    const auto rules = button("bonus-bn.png", boldLabel(text("M_gcsm"), 14, colour::ink), [this] { goInfo(); });
    addMenu(*this, 2).add(rules).at(visible().at(0.18f, 0.94f));
    if (tutorial::done(tutorial::kTower)) return;
    // Until the tower's tutorial is done the rules stay closed, and the owner is told which step
    // is due: the fight, or the way to the cards once a fight has been started.
    rules->setEnabled(false);
    const bool fought = tutorial::done(tutorial::kTowerFought);
    if (owner_) owner_->Chall_bakc_help(fought ? TutorialStep::TowerToCards : TutorialStep::TowerFight);
}

void ChallengeLayer::goInfo() { add(make<ChallengeInfo>(), 10); }

// Choosing a floor

int ChallengeLayer::getMinNoChallengeLayer() const {
    const std::set<int> finished = finishedFloors();
    for (int floor = 1; floor <= shownFloors_; ++floor) {
        if (!finished.contains(floor)) return floor;
    }
    return kNoFloor;
}

void ChallengeLayer::touchEnded(const Touch& touch) { chooseFloor(column_->floorAt(touch.location)); }

void ChallengeLayer::chooseFloor(int floor) {
    // A number out of range leaves the earlier choice standing, and keeps the index into floors_
    // valid.
    if (floor < 1 || floor > shownFloors_) return;
    currentFloor_ = floor;
    canChallenge_ = !column_->isFinished(floor);
    // A finished floor can be chosen and its panel read, but the column gets 0 instead of its
    // number.
    column_->highlight(canChallenge_ ? floor : 0);
    panel_->show(floors_[floor - 1]);
}

// The fight

void ChallengeLayer::upEnemyDate() {
    tutorial::mark(tutorial::kTowerFought);
    gate_.preload(*this, [this] { goGameLayer(); });
    post(endpoint::kTowerCard, GenenalUpdate::getRequestData_UpdateTowerCard(currentFloor_),
         &ChallengeLayer::UpdateTowerCardComplete);
}

void ChallengeLayer::UpdateTowerCardComplete(const Reply& reply) {
    // A reply that arrives when the screen is no longer running is dropped.
    if (!isRunning()) return;
    if (!reply.succeeded()) {
        gate_.cancel();
        return tell(reply.unknownCodeMessage());
    }
    CutomWaitingView::CreateWaitingAction();
    log("服务器返回成功");
    enemy().fillFromStageReply(reply.value());
    enemy().picture = "dare_pic.png";
    enemy().condition = reply["conditions"].toInt();
    // Comes last, so that the enemy is complete whenever the gate calls goGameLayer.
    gate_.dataReady();
}

void ChallengeLayer::goGameLayer() {
    if (!canChallenge_) return ask({.message = text("Meg_tzcz"), .yesKey = "L_moeny"});
    stopListening();
    // The floor list's condition replaces the one taken from the reply.
    enemy().condition = floors_[currentFloor_ - 1].condition;
    GameScene::curLayers = currentFloor_;
    startBattle(BattleMode::Tower);
}

}  // namespace game
