// Showing what the round machine reports, and the tutorial's rules for each moment of a round.
#include "Classes/battle/hud/ShowFightingUI.h"
#include "Classes/battle/rules/RoundMachine.h"
#include "Classes/battle/scene/GameLayer.h"
#include "Classes/hub/HubCodes.h"

namespace game {
namespace {

bool inFirstGuidedBattle() { return !tutorial::done(tutorial::kFirstBattle); }

bool inSecondGuidedBattle() { return !inFirstGuidedBattle() && !tutorial::done(tutorial::kSecondBattle); }

}  // namespace

// Cards

void GameLayer::choosingCard(SideId /*side*/) { initBtnOff(); }

void GameLayer::cardPlayed(SideId side, Card& card, int oldBudget, Continuation landed) {
    initBtnOff();
    hud_->ReCostValue(side, oldBudget);
    hud_->cards().cardAppearanceAn(side, card, landed);
}

void GameLayer::entryFinished(SideId side) {
    if (side != SideId::Player || !battle_->manual) return;
    const bool guided = battle_->normalOrder && inFirstGuidedBattle();
    if (guided && battle_->round == 1) {
        machine_->passToOpponent();
    } else if ((guided && battle_->round == BattleGuide::kLastGuidedRound) || inSecondGuidedBattle()) {
        allowOnlyEndTurn();
    } else {
        initBtnOPen();
    }
}

void GameLayer::actionFinished() {
    if (!battle_->quick) hud_->UpdateBlood();
}

void GameLayer::cardDrawn(SideId side, Card& card) { hud_->cards().addCardHand(side, card); }

void GameLayer::cardBuried(SideId side, Card& card) {
    hud_->cards().moveToCemetery(side, card);
    hud_->RefreshDeathNum(side);
}

void GameLayer::cardRaised(SideId side, Card& card) {
    hud_->cards().quzhu(side, card);
    hud_->RefreshDeathNum(side);
}

void GameLayer::cardExpelled(SideId /*owner*/, Card& card, Continuation gone) {
    hud_->cards().quzhuRemoveCardSpr(card, gone);
}

void GameLayer::cardSentBack(SideId owner, Card& card, bool toHand) {
    if (toHand) hud_->cards().quzhu(owner, card);
    hud_->cards().MoveAtkCard();
}

void GameLayer::fieldsClosedUp() { hud_->cards().MoveAtkCard(); }

// Rounds

void GameLayer::roundEnded(int oldPlayerBudget, int oldOpponentBudget) {
    if (battle_->quick) return;
    hud_->cards().wakeCards();
    hud_->ReCostValue(SideId::Player, oldPlayerBudget);
    hud_->ReCostValue(SideId::Opponent, oldOpponentBudget);
    hud_->RefreshRoundNum();
    if (!battle_->manual) return;
    hud_->showBudgetSparkle(true);
    guideNewRound();
}

void GameLayer::guideNewRound() {
    const int round = battle_->round;
    if (battle_->normalOrder) {
        if (round == 2 && inFirstGuidedBattle()) {
            allowOnlyEndTurn();
        } else {
            initBtnOPen();
        }
    }

    BattleGuide& guide = hud_->guide();
    if (!guide.isShown()) return;
    if (round == BattleGuide::kLastGuidedRound && guide.isWaiting() && inFirstGuidedBattle()) {
        initBtnOff();
        hud_->addCardPlayAtion();
        guide.setHelpNum(GuideStep::PlayAgain);
    } else if (round == 2 && inSecondGuidedBattle()) {
        initBtnOff();
        guide.setHelpNum(GuideStep::ExplainRounds);
    }
}

void GameLayer::allowOnlyEndTurn() {
    initBtnOff();
    hud_->setbattle_end(true);
}

void GameLayer::playerTurnStarted() {
    hud_->roundAin();
    if (battle_->normalOrder) return;
    skipReleased_ = true;
    initBtnOPen();
}

void GameLayer::quickStarted() { initBtnOff(); }

}  // namespace game
