// The home scene's part in the campaign, the tower and the scripted tutorial.
#include "Classes/foundation/ui/CutomWaitingView.h"
#include "Classes/hub/home/MainScene.h"
#include "Classes/hub/home/TopInfoBar.h"

namespace game {
namespace {

// `showMap` refuses map set 2 up to and including this task: 60 is refused, 61 opens.
constexpr int kStagesInFirstMapSet = 60;
constexpr int kTowerLevel = 10;
/// The deck gains a slot every so many levels.
constexpr int kDeckSlotLevels = 5;
/// The maps lie under the top bar, and that under the frame bar with its chat window.
constexpr int kBelowTopBar = 1;

constexpr ReplyRules kTowerRules{.notLoggedIn = {OnSessionLost::TellThenLeave, SessionNotice::Ended},
                                 .sessionEnded = {OnSessionLost::TellThenLeave, SessionNotice::NotLoggedIn},
                                 .retryOnServerFailure = false};

/// With the map-set menu in the stack, this drops the screen above it, which is pushed again as it reopens.
void unwindAfterBattle() {
    hero().setpush(SceneType::MapSetMenu);
    hero().getpop(true);
}

}  // namespace

// Starts

void MainScene::startPrologue() {
    // Marked at once, since `init` tests this mark and would otherwise start the prologue again
    // with the next home scene.
    tutorial::mark(tutorial::kPrologueStarted);
    // The map switches the rows of `bar_` and needs it to exist.
    initBtn();
    addMapLayer();
    continueStory(nullptr);
}

void MainScene::resumeAfterStage() {
    initBtn();
    unwindAfterBattle();
    Hero& player = hero();
    // At the tower's level the deck's notice comes before the story.
    if (player.level == kTowerLevel && !tutorial::done(tutorial::kDeckAtLevel10)) player.storyRunning = false;
    // Worked out after the reset above: at level 10 with that notice still to come it is false, so
    // the map opens without a hold and `Help` runs.
    const bool storyGoesOn = player.storyRunning && player.lastStoryWon;
    // Elsewhere the story is told first, and the deck's notice waits for its end (`Help`).
    showMap(storyGoesOn);
    if (storyGoesOn) {
        continueStory(this);
    } else {
        Help();
    }
}

void MainScene::resumeAfterTower() {
    initBtn();
    unwindAfterBattle();
    // It stands in while the tower's data is requested. It lacks the content tag, so `removeLayer`
    // leaves it in place.
    add(sprite("PUB-Bg3.png")).at(visible().centre());
    addMooreLayer();
}

// The campaign

void MainScene::addMap() {
    removeLayer();
    // `removeLayer` has taken the top bar away too, so it is built again.
    addMyInfo();
    bar_->freshenBtStaue(SceneType::MapSetMenu, true, true, true);
    const auto menu = MapMenuLayer::create();
    menu->init(this);
    showContent(menu, kContentZ - kBelowTopBar);
    purgeTextures();
}

void MainScene::addMapLayer() { showMap(false); }

void MainScene::showMap(bool holdDeckSlotNotice) {
    const Hero& player = hero();
    // Refused before anything is changed, so the present screen stays as it is.
    if (player.mapSet == 2 && player.taskNum <= kStagesInFirstMapSet) return tell(text("Msg_tgsjmrhkf"));

    adventure_ = Adventure::Map;
    // The return is fulfilled by arriving here. Left set, the flag would make `RemoveAllLayer`
    // reopen the map instead of going home.
    returnToMap_ = false;
    removeLayer();
    addMyInfo();

    using namespace tutorial;
    // This has to follow `removeLayer`, which would dismiss a new tutorial, and `addMyInfo`, as
    // `Help` may lock the top bar. `map_` is still null here, so `Help` finds no notice to
    // release.
    if (player.taskNum == 2 && done(kDeckAtLevel1) && !done(kSecondMapHint)) {
        Help();
    } else if (player.level == 2 && done(kAwardsOpened) && !done(kAwardsLeft)) {
        addHelp(TutorialStep::BackToCampaign);
    }

    hero().setpush(SceneType::ChapterMap);
    bar_->freshenBtStaue(SceneType::ChapterMap, true, true, true);
    const auto map = MapLayer::create();
    map_ = map;
    // The hold is set before the map is filled; `Help` lifts it later through `map_`.
    if (holdDeckSlotNotice) map->holdDeckSlotNotice();
    map->interfaceTemp(this, player.mapSet);
    showContent(map, kContentZ - kBelowTopBar);
}

void MainScene::addMapPointsLayer(int chapter) {
    // The list goes over the map without `removeLayer`, so the tutorial is hidden and not
    // dismissed.
    if (tutorial_) tutorial_->setVisible(false);
    const auto stages = showMapPointsLayer::create();
    stages->setOwner(this);
    stages->init(chapter);
    showContent(stages, kBarZ);
}

void MainScene::continueStory(showMapPointsLayerDelegate* owner) {
    const auto stages = showMapPointsLayer::create();
    stages->setOwner(owner);
    showContent(stages, kBarZ);
    // Unlike `addMapPointsLayer`, this gives no chapter; the dialogue starts once the layer is in
    // the scene.
    stages->GoOnDialogue();
}

void MainScene::GoAcvivty() {
    // `RemoveAllLayer` leads back to the map only with both this flag and `adventure_` at `Map`,
    // which is left alone here.
    returnToMap_ = true;
    goAwardLayer();
}

void MainScene::GoCardEide() {
    returnToMap_ = true;
    removeLayer();
    navigator_->addCardEdit();
}

// The tower

void MainScene::addMooreLayer() {
    // Once the map is forgotten, `planReturn` no longer plans a way back to it.
    if (adventure_ == Adventure::Map) adventure_ = Adventure::None;
    if (!hasReached(kTowerLevel)) return;
    if (tutorial::done(tutorial::kTraining) && hero().guide == 1 && hero().towerTopFloor != 0) dismiss(tutorial_);

    // Coming back, say from the equipment menu, reuses the `towerInfo_` of the last answer. Any
    // other visit asks the server, and the tower shows when `UpdateTowerInfoComplete` gets the
    // reply.
    if (returnToTower_) {
        returnToTower_ = false;
        CutomWaitingView::DeleteWaitingAction();
        showTower(true);
    } else {
        post(endpoint::kGetTowerInfo, GenenalUpdate::getRequestData_DeviceID(), &MainScene::UpdateTowerInfoComplete,
             kTowerRules);
    }
}

void MainScene::UpdateTowerInfoComplete(const Reply& reply) {
    // On failure the display and the stored `towerInfo_` stay as they were.
    if (!reply.succeeded()) return tell(reply.unknownCodeMessage());
    ChallengeLayer::takeOverProgress(reply.value());
    towerInfo_ = reply["info"];
    showTower(false);
}

void MainScene::showTower(bool showChat) {
    // It clears `tower_` by way of `removeLayer`, so it must come before the new tower is stored.
    makeRoomFor(SceneType::Tower, showChat);
    adventure_ = Adventure::Tower;
    const auto tower = ChallengeLayer::create();
    tower_ = tower;
    tower->setOwner(this);
    tower->init(towerInfo_, bar_);
    showContent(tower);
}

void MainScene::addGameLayer() {
    // `tower_` is null once another screen has replaced the tower, and the press then does
    // nothing.
    if (!tower_) return;
    if (tower_->canChallenge()) {
        tower_->upEnemyDate();
    } else {
        tell(text("Meg_tzcz"));
    }
}

void MainScene::tower_Fast() {
    if (tower_) tower_->prompt_Tower_Done();
}

// The tutorial

Ptr<NewHelpLayer> MainScene::newTutorial() {
    // One tutorial layer at a time. `tutorial_` is only a weak reference, so the caller has to
    // keep the returned layer and add it to the scene.
    dismiss(tutorial_);
    auto layer = NewHelpLayer::create();
    layer->setBtnFrom(bar_, this);
    tutorial_ = layer;
    return layer;
}

void MainScene::addHelp(TutorialStep step) {
    const auto layer = newTutorial();
    layer->addHelp(step);
    add(layer, kTutorialZ);
}

void MainScene::Help() {
    if (map_) map_->releaseDeckSlotNotice();
    const auto layer = newTutorial();
    // True leads on to the stage list. `addMapPointsLayer` then hides the new layer, which
    // `newTutorial` has already stored in `tutorial_`.
    if (layer->Help()) {
        AIMapSmallLayer();
    } else if (topBar_) {
        topBar_->lockForTutorial();
    }
    add(layer, kBarZ);
}

/// Reopens the stage list, unless the map has something to show first.
void MainScene::AIMapSmallLayer() {
    const Hero& player = hero();
    // Due at level 15 if the saved notice level is 10 and the deck holds 4 cards of a limit of 5;
    // not at level 16, nor with a full deck.
    const bool deckNoticeDue = player.level % kDeckSlotLevels == 0 &&
                               player.level > settings().getInt(tutorial::kDeckNoticeLevel) &&
                               player.deckLimit > std::ssize(player.deck);
    // After the last stage of a chapter, say 20, the chapter counts as finished once `taskNum` is
    // 21 or more.
    const bool chapterFinished = player.lastStageOfChapter && player.taskNum > player.chosenStage;
    if (!deckNoticeDue && !chapterFinished) addPoinsLayer();
}

void MainScene::Back_main_help(TutorialStep step) {
    // The comparison relies on the order of the enum: `Dismiss` and whatever follows it close the
    // tutorial, earlier steps are shown.
    if (step >= TutorialStep::Dismiss) {
        dismiss(tutorial_);
    } else {
        addHelp(step);
    }
}

void MainScene::card_back_Help(int level) {
    switch (level) {
        case 1: tutorial::mark(tutorial::kDeckAtLevel1); break;
        case 3: tutorial::mark(tutorial::kDeckAtLevel3); break;
        case 5: tutorial::mark(tutorial::kDeckAtLevel5); break;
        // Other levels mark nothing and leave the present tutorial as it is.
        default: return;
    }
    addHelp(TutorialStep::LeaveDeckEditor);
}

void MainScene::setMapBtnOpen(bool chapters, bool awards) {
    if (map_) map_->setButtonsActive(chapters, awards);
}

}  // namespace game
