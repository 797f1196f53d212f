/*
 * Decides which tutorial overlay a battle opens and moves it on as steps and played cards come in.
 * `running_` holds the buttons and `waiting_` lets the player act, while the saved tutorial marks
 * tell the first battle from the second.
 */
#include "Classes/battle/hud/BattleGuide.h"

#include "Classes/foundation/model/Hero.h"
#include "Classes/hub/HubCodes.h"

namespace game {

void BattleGuide::start(bool scripted) {
    if (scripted) return;
    if (!tutorial::done(tutorial::kFirstBattle) && hero().level == 1) {
        open();
        overlay_->addHelp(text("addHelpisTiro1"), HelpStyle::BattleOpening, this);
    } else if (!tutorial::done(tutorial::kSecondBattle) && hero().taskNum == 2) {
        open();
        overlay_->HlepGameLayer(BattleHint::Life);
    }
}

void BattleGuide::open() {
    running_ = true;
    overlay_ = add(HelpLayer::create());
}

void BattleGuide::close() {
    dismiss(overlay_);
    running_ = false;
    waiting_ = true;
}

bool BattleGuide::isIntroducing() const { return running_ && !tutorial::done(tutorial::kFirstBattle); }

void BattleGuide::setHelpNum(GuideStep step) {
    // Handled before the overlay check, so the first battle is marked as done even when no overlay
    // is open.
    if (step == GuideStep::Close) {
        close();
        return tutorial::mark(tutorial::kFirstBattle);
    }
    if (!overlay_) return;
    if (step == GuideStep::PlayAgain) {
        overlay_->HelpHelpOver();
    } else if (step == GuideStep::ExplainRounds) {
        waiting_ = false;
        explainingRounds_ = true;
        overlay_->addHelp(text("addHelpRoundNum2"), HelpStyle::RoundHint, this);
    } else {
        waiting_ = true;
        overlay_->remove();
        // A turn that ends by itself cuts a text short, which then never reports that it was read.
        if (explainingRounds_ || isIntroducing()) removeHelpLayer();
    }
}

void BattleGuide::cardPlayed(int round) {
    if (!overlay_ || !waiting_) return;
    const bool firstBattle = !tutorial::done(tutorial::kFirstBattle);
    if (round != 1 && !(firstBattle && round == kLastGuidedRound)) return;
    // In the first battle round 1 points to ending the turn and round 3 to the hero; in the
    // second, round 1 already points to the hero.
    overlay_->HlepGameLayer(firstBattle && round == 1 ? BattleHint::EndTurn : BattleHint::OwnHero);
    waiting_ = false;
}

void BattleGuide::removeHelpLayer() {
    running_ = false;
    // Reading the first battle's opening words just frees the buttons; the overlay stays for later
    // hints.
    if (!explainingRounds_) return;
    tutorial::mark(tutorial::kSecondBattle);
    close();
    finished_();
}

}  // namespace game
