/*
 * Holds the player's arena state and carries a run from payment to battle. Requests go out through
 * request(), and their replies pass UpdateArenaInfoGetComplete() into dispatch(), which updates
 * state_ first and then the screen or the pop-up. Two flags bridge the wait for a reply:
 * popupAsked_ tells who asked, and startAfterRecovery_ that a match should follow the medicine.
 * For a search, loading the battle and finding the enemy run side by side and meet in gate_.
 */
#include "Classes/arena/season/MatchArenaPlayer.h"

#include <utility>

#include "Classes/arena/hall/PvPScene.h"
#include "Classes/arena/season/ArenaLayer.h"
#include "Classes/arena/season/ArenaPopMenu.h"
#include "Classes/arena/season/RulePopMenu.h"
#include "Classes/battle/scene/StartBattle.h"
#include "Classes/foundation/model/Enemy.h"

namespace game {
namespace {

/// The requests that the player does not wait for behind the spinner.
bool runsInBackground(ArenaRequest type) {
    // The first two are sent by clocks, without a press from the player, and the search has its
    // own blocking pop-up, so none needs the waiting view.
    return type == ArenaRequest::TirednessUp || type == ArenaRequest::KingHornUp || type == ArenaRequest::FindEnemy;
}

void gotoArenaFight() {
    // Input is switched on before the battle starts, so that the fight can be played whatever the
    // state of touches during loading.
    director().touches().setEnabled(true);
    startBattle(BattleMode::Arena);
}

/// The arena screen lives only inside this scene.
PvPScene& scene() { return *PvPScene::sharePvPScene(); }

}  // namespace

MatchArenaPlayer::MatchArenaPlayer(ArenaLayer* screen) : screen_(screen) {}

MatchArenaPlayer::~MatchArenaPlayer() = default;

// A full report replaces everything, so the displays are all redrawn from it and flags left from
// earlier requests are dropped.
void MatchArenaPlayer::setPlayerInfo(const tagPlayerInfoStruct& state) {
    state_ = state;
    screen_->setRankAndWinTimesDisplay(state_);
    screen_->setArenaRemainDisplay(state_.arenaRemainTime);
    screen_->setPlayerHornStateDisplay(state_);
    screen_->setPlayerTiredStateDisplay(state_);
    initVarState();
}

// The entry pop-up calls this too when it is cleaned up, so a reply that comes later is treated as
// the screen's own.
void MatchArenaPlayer::initVarState() { startAfterRecovery_ = popupAsked_ = false; }

void MatchArenaPlayer::startMatch() {
    // A run in progress is already paid for and goes straight to the search; otherwise the entry
    // pop-up comes first. A tired player is offered medicine, and startAfterRecovery_ lets
    // recovered() return here once it has worked.
    switch (state_.fightState) {
        case FightState::Idle:
        case FightState::Rested:
            log("{}", state_.fightState == FightState::Idle ? "未战斗状态进入" : "不疲惫状态进入");
            scene().add(ArenaPopMenu::create(*this, state_.payState, getDifficultTypeOfLevel(state_.level)),
                        PvPScene::kPopupZ);
            break;
        case FightState::Tired:
            startAfterRecovery_ = true;
            screen_->ask({.message = text("P_syhlys"), .yes = [this] { request(kMedicine.use); }});
            break;
        case FightState::InRun: screen_->startFindingEnemyPlayer(); break;
    }
}

void MatchArenaPlayer::startFindEnemy() {
    // Loading begins before the enemy is known, to use the wait. EnemyFound reports to the same
    // gate, and any other non-empty answer to the search cancels it.
    gate_.preload(*screen_, gotoArenaFight);
    request(ArenaRequest::FindEnemy);
}

// Requests

void MatchArenaPlayer::request(ArenaRequest type) {
    ReplyRules rules = kOwnCodes;
    // Empty replies must reach UpdateArenaInfoGetComplete(), which clears popupAsked_ before it
    // offers the retry itself.
    rules.retryWhenEmpty = false;
    rules.waitingView = !runsInBackground(type);
    postArenaRequest(
        this, type, [this, type](const Reply& reply) { UpdateArenaInfoGetComplete(type, reply); }, rules);
}

void MatchArenaPlayer::requestInPopMenu(ArenaRequest type) {
    popupAsked_ = true;
    request(type);
}

ArenaPopMenu* MatchArenaPlayer::takeAskingPopup() {
    // Reads and clears the flag in one step, so a second call for the same reply gives null. It is
    // null as well when the pop-up has closed meanwhile.
    return std::exchange(popupAsked_, false) ? ArenaPopMenu::shareArenaPopMenu() : nullptr;
}

// Replies

void MatchArenaPlayer::UpdateArenaInfoGetComplete(ArenaRequest type, const Reply& reply) {
    // The screen may have gone or stopped running before the reply came, and everything below
    // draws on it.
    if (!screen_ || !screen_->isRunning()) return;
    if (reply.isEmpty()) {
        popupAsked_ = false;
        return reply.offerRetry();
    }
    if (arenaResult(reply) == ArenaResult::Error) log("{}", reply["error"].toString());

    // For a search, every code but EnemyFound is a failure: the prepared battle is dropped and the
    // blocking pop-up taken down. So dispatch() sees NetworkFailure from the other requests alone.
    if (type == ArenaRequest::FindEnemy && arenaResult(reply) != ArenaResult::EnemyFound) {
        gate_.cancel();
        return screen_->showNetDisableTips();
    }
    dispatch(reply);
}

void MatchArenaPlayer::dispatch(const Reply& reply) {
    using enum ArenaResult;
    switch (arenaResult(reply)) {
        case NetworkFailure:
            if (ArenaPopMenu* popup = takeAskingPopup()) return popup->tell(text("F_wlbgl"));
            return screen_->showNetDisableTips();

        case NoHeroicHorn: return offerToBuy(kHeroicHorn);
        case NoKingHorn: return offerToBuy(kKingHorn);
        case NoMedicine: return offerToBuy(kMedicine);
        case TooFewGems: return offerShop(takeAskingPopup());

        // The stock is updated before hornSounded(), because that redraws the shelves from state_.
        case HeroicHornUsed: takeStock(kHeroicHorn, reply); return hornSounded(kHeroicHorn, reply);
        case KingHornUsed: takeStock(kKingHorn, reply); return hornSounded(kKingHorn, reply);
        case MedicineUsed:
            takeStock(kMedicine, reply);
            state_.tiredRemainTime = 0;
            return recovered();
        // A bought horn is used at once, so the gems change and the stock does not.
        case HeroicHornBought: refreshGems(reply); return hornSounded(kHeroicHorn, reply);
        case KingHornBought: refreshGems(reply); return hornSounded(kKingHorn, reply);
        case MedicineBought: refreshGems(reply); return recovered();

        case StillTired:
            // The server's remaining time replaces the local count that had reached zero, and the
            // display starts counting again from it.
            state_.tiredRemainTime = reply["tiredRemainTime"].toInt();
            return setFightState(FightState::Tired);
        case TirednessOver: return setFightState(FightState::Rested);
        case HornOver: return setBuff(BuffState::None);
        case KingHornGoesOn:
            state_.kingHornContinueTime = reply["kingHornContinueTime"].toInt();
            return setBuff(BuffState::KingHorn);

        case EnteredFree: state_.payState = static_cast<PayState>(reply["payState"].toInt()); return runStarted();
        case EnteredForGold:
            hero().gold = reply["gold"].toInt();
            screen_->refreshGoldDisplay();
            return runStarted();
        case EnteredForGems: refreshGems(reply); return runStarted();
        case TooLittleGold:
            if (ArenaPopMenu* popup = ArenaPopMenu::shareArenaPopMenu()) popup->tell(text("P_jbbz"));
            return;
        case TooFewGemsToEnter: return offerShop(ArenaPopMenu::shareArenaPopMenu());

        // The enemy must be filled in before the gate is told, since that may be the moment the
        // battle starts.
        case EnemyFound: enemy().fillFromPlayerReply(reply.value()); return gate_.dataReady();
        case SeasonRewards:
            scene().add(RulePopMenu::createPopMenu(RuleMenuTag::Rewards, PeriodReward::listFrom(reply["awardArray"])),
                        PvPScene::kPopupZ);
            return;
        default: return;
    }
}

void MatchArenaPlayer::offerToBuy(const Supply& supply) {
    const std::string question = text(supply.offerKey);
    const ArenaRequest buy = supply.buyAndUse;
    // Supplies are told apart by address, so callers must pass the shared constants and not
    // copies. Medicine is asked about on the screen, as the pop-up has horns only. In the pop-up,
    // a yes keeps the countdown paused until the reply and a no resumes it.
    if (ArenaPopMenu* popup = &supply == &kMedicine ? nullptr : takeAskingPopup()) {
        popup->ask({.message = question,
                    .yes = [this, buy] { requestInPopMenu(buy); },
                    .no = [popup] { popup->resumeCountDown(); }});
    } else {
        screen_->ask({.message = question, .yes = [this, buy] { request(buy); }});
    }
}

void MatchArenaPlayer::offerShop(ArenaPopMenu* popup) {
    // The pop-up is closed on the way to the shop, so its countdown and buttons do not wait behind
    // it. With no pop-up the screen asks instead.
    const auto goShop = [popup] {
        scene().PVPGoShop();
        if (popup) popup->resumeArenaPopMenu();
    };
    Screen& asker = popup ? static_cast<Screen&>(*popup) : *screen_;
    asker.ask({.message = text("P_buyTips4"), .yes = goShop});
}

void MatchArenaPlayer::takeStock(const Supply& supply, const Reply& reply) {
    // The supply names both the field of the state, as a pointer to member, and the reply's
    // member, so one line serves all three supplies.
    state_.*supply.stock = reply[supply.stockMember].toInt();
}

void MatchArenaPlayer::refreshGems(const Reply& reply) {
    hero().gems = reply["gems"].toInt();
    scene().refreshGemsDisplay();
}

void MatchArenaPlayer::hornSounded(const Supply& horn, const Reply& reply) {
    const bool king = &horn == &kKingHorn;
    // The time and battles must be in state_ before setBuff(), which starts the horn's clock from
    // them.
    if (king) {
        state_.kingHornContinueTime = reply["kingHornContinueTime"].toInt();
        state_.kingHornRemainTimes = reply["kingHornRemainTimes"].toInt();
    }
    setBuff(king ? BuffState::KingHorn : BuffState::HeroicHorn);

    ArenaPopMenu* popup = takeAskingPopup();
    // The effect plays where the horn was used. In the pop-up the shelf is refreshed and the
    // countdown that addHorn() paused goes on.
    if (!popup) return screen_->shelf().useHornEffect(horn);
    popup->shelf().show(state_);
    popup->resumeCountDown();
    popup->shelf().useHornEffect(horn);
}

void MatchArenaPlayer::setBuff(BuffState buff) {
    state_.buffState = buff;
    screen_->setPlayerHornStateDisplay(state_);
}

void MatchArenaPlayer::setFightState(FightState fightState) {
    state_.fightState = fightState;
    screen_->setPlayerTiredStateDisplay(state_);
}

void MatchArenaPlayer::recovered() {
    // The state changes first, so that startMatch() opens the entry pop-up and does not offer
    // medicine again. Clearing the flag in the same step makes one recovery start at most one
    // match.
    setFightState(FightState::Rested);
    if (std::exchange(startAfterRecovery_, false)) startMatch();
}

void MatchArenaPlayer::runStarted() {
    state_.fightState = FightState::InRun;
    state_.allWinTimes = 0;
    ArenaPopMenu* popup = ArenaPopMenu::shareArenaPopMenu();
    // The countdown exists to offer a horn, so with one already active, or with the pop-up closed
    // before the reply, the search starts at once.
    if (popup && state_.buffState == BuffState::None) {
        popup->initCountdownMenu();
    } else {
        screen_->startFindingEnemyPlayer();
    }
    screen_->setRankAndWinTimesDisplay(state_);
    SceneFrameViewLayer::needTranslate = true;
    scene().showRows(SceneType::Arena);
}

}  // namespace game
