// The end of a battle: victory or defeat, and the report that each mode makes.
#include "Classes/arena/result/ArenaOverManager.h"
#include "Classes/battle/effects/SprAnimation.h"
#include "Classes/battle/hud/ShowFightingUI.h"
#include "Classes/battle/rules/FightingLogic.h"
#include "Classes/battle/rules/ModeConditionData.h"
#include "Classes/battle/scene/GameLayer.h"
#include "Classes/foundation/app/MusicForUI.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/AlterBoxCallBack.h"
#include "Classes/foundation/ui/CutomWaitingView.h"

namespace game {
namespace {

constexpr int kTowerLost = 5;
constexpr int kCheatSuspected = 6;

enum class TowerOutcome { Lost = 0, Won = 1, WonWithoutCondition = 2 };
enum class ArenaRequest { Won = 1, Lost = 2 };

constexpr int kLargestBossDamage = 500000;
constexpr float kBossPollSeconds = 0.1f;
constexpr float kBossPatienceSeconds = 30;

const Json kNoReply = 0;

void resetLives() {
    enemy().resetLife();
    hero().resetLife();
}

void quitLogin() { leaveForLogin(); }

void showBossLinkLost() {
    CutomWaitingView::DeleteWaitingAction();
    const auto box = AlterBoxCallBack::create(quitLogin);
    box->initWithString(text("B_boss_1"), false, text("L_define"), text("L_qx"), 30);
    director().runningScene()->add(box, 1000);
}

/// The server does not accept more than kLargestBossDamage.
int reportableDamage(int damage) {
    if (damage <= kLargestBossDamage) return damage;
    do {
        damage = GeneralMethod::myRandomNum(100000);
    } while (damage <= 9999);
    log("laveBossHp:{}", damage);
    return damage;
}

}  // namespace

void GameLayer::gameOver(bool won) {
    won_ = won;
    setAddSpeed(1);
    CutomWaitingView::DeleteWaitingAction();
    music().setEffectOpen(true, true);
    hud_->setTouch();
    hud_->UpdateBlood();

    if (scripted_) {
        afterBanner_ = [this] { ShowAnimationEnd(); };
        return winAtion();
    }
    if (won) {
        winAtion();
    } else {
        music().playFailMusic();
    }
    switch (mode_) {
        case BattleMode::Stage: return reportStage();
        case BattleMode::Ladder: return updataPvp();
        case BattleMode::Tower: return reportTower();
        case BattleMode::WorldBoss: return updataBossStr();
        case BattleMode::Arena: return reportArena();
        default: break;
    }
}

void GameLayer::winAtion() {
    bannerPlays_ = true;
    const auto ended = act::call([this] {
        bannerPlays_ = false;
        if (const Callback then = std::exchange(afterBanner_, nullptr)) then();
    });
    board()->add(make<Sprite>(), 100).centred().run(act::sequence(SprAnimation::getVictoryAction(), ended));
    music().playWinAtoMusic();
    AtkEndAtion(true);
}

void GameLayer::AtkEndAtion(bool won) {
    if (won) {
        board()->add(sprite("victory-light.png"), 3).centred().run(act::forever(act::rotateBy(5, 360)));
    } else {
        board()->add(sprite("lost-icon.png"), 1).centred();
    }
}

void GameLayer::ShowAnimationEnd() {
    hero().setFightCardsFromJson(Json(hero().earlyDeck));
    hero().level = 1;
    hero().setLife(1000);
    if (owner_) owner_->HelpBackMapLayer();
}

void GameLayer::showResult(bool won, const Json& reply) {
    if (bannerPlays_ && !battle_->quick) {
        afterBanner_ = [this, won, reply] { showResult(won, reply); };
    } else if (owner_) {
        owner_->GoGameOver(won, reply);
    }
}

void GameLayer::giveUp(const std::string& message) {
    resetLives();
    tell(message, [this] {
        if (owner_) owner_->leaveBattle();
    });
}

// A stage

void GameLayer::reportStage() {
    if (won_) {
        return post(endpoint::kTaskReward, GenenalUpdate::getRequestData_UpdateMissionAward(missionId_, track_),
                    &GameLayer::UpdateMissionRewardComplete, {.waitingView = false});
    }
    log("游戏结束返回到主界面");
    hero().lastStoryWon = false;
    resetLives();
    showResult(false, kNoReply);
}

void GameLayer::UpdateMissionRewardComplete(const Reply& reply) {
    if (!reply.succeeded() && reply.code() != kCheatSuspected) return giveUp(reply.unknownCodeMessage());
    hero().lastStoryWon = true;
    hero().resetLife();
    showResult(true, reply.value());
}

// The ladder

void GameLayer::updataPvp() {
    const auto UpdatePVPOver = [this](const Reply& reply) {
        resetLives();
        showResult(won_, reply.value());
    };
    post(endpoint::kPvpFinish, GenenalUpdate::getRequestData_UpdatePvpOver(enemy().id, won_ ? "1" : "0", revenge_),
         UpdatePVPOver, {.waitingView = !won_});
}

// The tower

void GameLayer::reportTower() {
    TowerOutcome outcome = TowerOutcome::Lost;
    if (won_ && ModeConditionData::isPointsOver(*battle_)) {
        outcome = TowerOutcome::Won;
    } else if (won_ && floor_ <= hero().towerTopFloor) {
        outcome = TowerOutcome::WonWithoutCondition;
    }
    post(endpoint::kTowerAward, GenenalUpdate::getRequestData_UpdateTowerAward(floor_, static_cast<int>(outcome)),
         &GameLayer::UpdateTowerAwardComplete,
         {.notLoggedIn = {OnSessionLost::TellThenLeave, SessionNotice::EndedElsewhere},
          .sessionEnded = {OnSessionLost::TellThenLeave, SessionNotice::NotLoggedIn},
          .retryOnServerFailure = false,
          .waitingView = outcome == TowerOutcome::Lost});
}

void GameLayer::UpdateTowerAwardComplete(const Reply& reply) {
    if (reply.succeeded() && FightingLogic::getEnemyAllCardDeth(*battle_)) {
        hero().resetLife();
        showResult(true, reply.value());
        music().playWinMusic();
    } else if (reply.code() == kTowerLost) {
        hero().lastStoryWon = false;
        resetLives();
        music().playFailMusic();
        hero().towerWins = reply["towerinfo"]["win"].toString();
        showResult(false, reply.value());
    } else if (reply.code() == kCheatSuspected) {
        tell(text("Msg_M_wg"), quitLogin);
    } else {
        giveUp(reply.unknownCodeMessage());
    }
}

// The arena, whose own service shows the result

void GameLayer::reportArena() {
    const Ptr<ArenaOverManager> service = ArenaOverManager::shareArenaOverManager();
    const ArenaRequest request = won_ ? ArenaRequest::Won : ArenaRequest::Lost;
    ReplyRules rules = kOwnCodes;
    rules.retryWhenEmpty = false;
    rules.waitingView = !won_;
    game::post(
        service, endpoint::kArenaOver,
        GenenalUpdate::getRequestData_AernaOver(static_cast<int>(request), won_ ? hero().life : 0),
        [service = service.get()](const Reply& reply) { service->UpdateArenaOverGetComplete(reply); }, rules);
    hero().resetLife();
}

// The world boss, over the chat socket

void GameLayer::updataBossStr() {
    if (!won_) CutomWaitingView::CreateWaitingAction();
    SocktChat& chat = SocktChat::share();
    if (!chat.getAuthorization()) return showBossLinkLost();

    const int lifeLeft = enemy().deck.empty() ? 0 : enemy().deck.front()->hp;
    FightingLogic::MyCardsDataOrg();
    chat.clearAnswerArrived();
    chat.sendWorldBoss(BossRequest::DamageReport, std::to_string(reportableDamage(bossStartingLife_ - lifeLeft)));
    schedule(&GameLayer::updataBossEnd, kBossPollSeconds);
}

void GameLayer::updataBossEnd(float elapsed) {
    SocktChat& chat = SocktChat::share();
    const bool linked = chat.getAuthorization();
    const bool answered = linked && chat.answerArrived();
    secondsAwaitingBoss_ += elapsed;
    if (linked && !answered && secondsAwaitingBoss_ < kBossPatienceSeconds) return;

    unschedule(&GameLayer::updataBossEnd);
    if (!linked) return showBossLinkLost();
    if (!answered) return giveUp(text("B_boss_1"));
    CutomWaitingView::DeleteWaitingAction();
    if (won_) music().playWinMusic();
    showResult(won_, kNoReply);
    if (!won_) music().playFailMusic();
}

}  // namespace game
