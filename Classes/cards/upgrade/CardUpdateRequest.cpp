// The upgrade itself: the request, its reply, the animation and the offer to share a finished card.
#include <algorithm>

#include "Classes/cards/upgrade/CardUpdate.h"
#include "Classes/cards/upgrade/TargetPanel.h"
#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/foundation/ui/Flourishes.h"
#include "Classes/foundation/ui/TopBar.h"

namespace game {
namespace {

// The reply code that upGrade_Event's own check of the cost does not rule out: the reply can still
// bring it after the request went out.
constexpr int kTooLittleGold = 5;
constexpr int kCountSteps = 10;
// Together with kCountSteps this sets the length of the count: a gain of 50 goes up by 5 every
// 0.05 s, about half a second in all.
constexpr float kCountInterval = 0.05f;
constexpr int kEffectZ = 10;
constexpr int kSharePanelTag = 1;

constexpr SheetEffect kSwallow{"swallow.plist", "swallow_{}.png", 21};
constexpr SheetEffect kLevelUp{
    .sheet = "CardUpAtion.plist", .pattern = "Card_Up_{}.png", .last = 16, .narrowScale = 0.85f};

}  // namespace

// Each check returns with its own message, so a request leaves only with a target below its
// highest level, at least one material and enough gold for the previewed cost.
void CardUpdate::upGrade_Event() {
    // The animation ends by emptying the tray, which must not happen under a request for the cards in it.
    if (animating_) return;
    if (!target_) return tell(text("L_cpsjTips"));
    if (chosen_.empty()) return tell(text("L_cpsjTips1"));
    if (isAtMaxLevel(*target_)) return refuse("L_cpsjTips6");
    if (UpgradePreview::of(*target_, chosen_).cost > hero().gold) return tell(text("L_cpsjTips3"));

    post(endpoint::kCardUpgrade, GenenalUpdate::getRequestData_CardGrade(target_->id, chosenIds()),
         &CardUpdate::UpdateCardUpgradeComplete,
         {.sessionEnded = {OnSessionLost::Leave, SessionNotice::Ended}, .refreshAwards = true});
}

// Takes the reply in a fixed order: measure, apply, clear the choice, animate. A reply that did
// not succeed leaves target and materials as they were.
void CardUpdate::UpdateCardUpgradeComplete(const Reply& reply) {
    if (reply.code() == kTooLittleGold) {
        drag_.CardMoveFinish();
        GeneralMethod::showNotice(text("B_jbbz"));
    }
    if (!reply.succeeded()) return;

    // Has to come before handleResultData, which overwrites the level and experience that the
    // preview starts from, and before chosen_ is cleared. The old attack and life are kept for the
    // same reason, as the start of the count.
    const bool levelUp = UpgradePreview::of(*target_, chosen_).levels > 0;
    const int oldAttack = target_->atk;
    const int oldLife = target_->hp;
    handleResultData(reply);

    drag_.CardMoveFinish();
    chosen_.clear();
    trayView_->container()->removeAllChildren();
    dropFilter();
    gold_->show(hero().gold);

    cardUpAnimation(levelUp);
    if (!levelUp) return addUpgradeCard();
    // At least 1, or a gain below ten would never move: 7 / 10 is 0 in whole numbers. A gain of 53
    // gives steps of 5.
    attack_ = {oldAttack, std::max(1, (target_->atk - oldAttack) / kCountSteps)};
    life_ = {oldLife, std::max(1, (target_->hp - oldLife) / kCountSteps)};
    // Set only when a level was gained, because only the count that follows clears it again.
    animating_ = true;
}

// The target's new values come from the reply and not from the preview. chosen_ must still hold
// the materials here, since their ids are what is removed from the hero.
void CardUpdate::handleResultData(const Reply& reply) {
    hero().gold = reply["gold"].toInt();
    for (const Card* material : chosen_) hero().removeCard(material->id);
    target_->level = reply["level"].toInt();
    target_->exp = reply["experience"].toInt();
    target_->EFexp = reply["EFexp"].toInt();
    hero().setBaseStats(*target_, reply["life"].toInt(), reply["attack"].toInt());
}

// The animation

void CardUpdate::cardUpAnimation(bool levelUp) {
    // The hand would go on asking for a press that can only be refused now.
    if (isGuided()) reportStep(TutorialStep::None);
    // Runs when the swallowing effect has ended, so the level-up effect and the count start after
    // it.
    const auto swallowed = [this, levelUp] {
        if (levelUp) cardSwallowAnimation();
        if (isGuided()) reportStep(TutorialStep::LeaveCardUpgrade);
    };
    add(playOnce(kSwallow, swallowed), kEffectZ).at(tray_->bounds().at(0.1f, 0.6f));
    playSound("Progress.mp3");
}

void CardUpdate::cardSwallowAnimation() {
    panel_->add(playOnce(kLevelUp), TargetPanel::kFaceZ).atFraction(0.69f, 0.54f);
    playSound("Strengthen_cardUp.mp3");
    schedule(&CardUpdate::scrollShowCardAtkAndHp, kCountInterval);
}

// One tick of the count. It goes on while both numbers are below their new values; the tick that
// finds either one there stops the timer, calls addUpgradeCard and lets upGrade_Event work again.
void CardUpdate::scrollShowCardAtkAndHp() {
    if (attack_.shown < target_->atk && life_.shown < target_->hp) {
        CardFrontSprite::refreshAtk(*panel_->face(), attack_.shown += attack_.step);
        CardFrontSprite::refreshLife(*panel_->face(), life_.shown += life_.step);
        return;
    }
    unschedule(&CardUpdate::scrollShowCardAtkAndHp);
    addUpgradeCard();
    animating_ = false;
}

// Sharing

void CardUpdate::addWeiBoView() {
    const auto panel = WeiBoShareView::WeiBoViewShare();
    // sharePanel_ is set only if the panel could be initialised, so it stays null otherwise.
    if (panel->initWeiBoShareView(this, SHARETYPE::CardUpgrade)) sharePanel_ = add(panel, kEffectZ, kSharePanelTag);
}

void CardUpdate::RemoveWeiBoViewLayer() {
    if (sharePanel_) sharePanel_->removeAllChildren();
    dismiss(sharePanel_);
    // The same text with which upGrade_Event refuses a target at its highest level.
    tell(text("L_cpsjTips6"));
}

}  // namespace game
