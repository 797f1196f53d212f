// Dragging cards onto the field, and the popups that a tap opens.
#include "Classes/battle/hud/ShowFightingUI.h"
#include "Classes/battle/rules/Battle.h"
#include "Classes/battle/scene/GameLayer.h"
#include "Classes/hub/HubCodes.h"

namespace game {
namespace {

/// A card released above this height is played.
constexpr float kPlayLine = 250;
/// A card follows the finger while it is inside this part of the board.
constexpr Rect kDragArea{0, 0, 1024, 768};

Card* cardUnder(const BoardRow& row, Point world) {
    for (Card* card : row) {
        if (card->atkSprite && card->atkSprite->parent() && card->atkSprite->contains(world)) return card;
    }
    return nullptr;
}

}  // namespace

/// The tutorial lets cards be played while it keeps the buttons off.
bool ShowFightingUI::mayTakeCards() const {
    return endButton_->isEnabled() || !tutorial::done(tutorial::kFirstBattle) ||
           !tutorial::done(tutorial::kSecondBattle);
}

bool ShowFightingUI::touchBegan(const Touch& touch) {
    if (grabbed_) {
        putDown();
        return false;
    }
    if (guide_->isIntroducing()) return false;

    Card* card = cardUnder(battle_.player.hand, touch.location);
    if (card && mayTakeCards() && controller_.awaitsPlayer()) {
        playSound("Choose.wav");
        cards_.lift(*card);
        grabbed_ = card;
        home_ = card->atkSprite->position();
        addCardPlayAtion();
    }
    return true;
}

void ShowFightingUI::touchMoved(const Touch& touch) {
    if (!grabbed_ || !controller_.awaitsPlayer() || !guide_->isWaiting() || !battle_.player.canAfford(*grabbed_))
        return;
    BoardCards::unmark(*grabbed_);
    Sprite& picture = *grabbed_->atkSprite;
    if (!dragging_ || kDragArea.contains(picture.position())) picture.setPosition(picture.position() + touch.delta());
    dragging_ = true;
}

void ShowFightingUI::touchEnded(const Touch& touch) {
    if (!dragging_) {
        putDown();
        if (guide_->isWaiting() && tutorial::done(tutorial::kFirstBattle)) showCardInfo(touch.location);
        return;
    }
    if (touch.location.y <= kPlayLine || !controller_.playByHand(*grabbed_)) return putDown();
    grabbed_ = nullptr;
    dragging_ = false;
    guide_->cardPlayed(battle_.round);
}

void ShowFightingUI::putDown() {
    Card* card = std::exchange(grabbed_, nullptr);
    if (!std::exchange(dragging_, false)) return;
    cards_.putBack(*card, home_);
    if (controller_.awaitsPlayer()) addCardPlayAtion();
}

// Popups. The battle stands still while one is open.

void ShowFightingUI::showCardInfo(Point world) {
    for (const BoardRow* row : {&battle_.player.hand, &battle_.player.field, &battle_.opponent.field}) {
        if (Card* card = cardUnder(*row, world)) return openPopup().initWithCard(card, this);
    }
}

void ShowFightingUI::showHeroInfo(SideId side) {
    const bool own = side == SideId::Player;
    if (controller_.isScripted() || (!own && battle_.worldBoss)) return;
    openPopup().initEq(own ? SummarySide::Player : SummarySide::Opponent, this);
}

CardInfo& ShowFightingUI::openPopup() {
    director().pause();
    dismiss(popup_);
    popup_ = add(CardInfo::create(), 5);
    return *popup_;
}

void ShowFightingUI::removeCardInfoLayer() { dismiss(popup_); }

}  // namespace game
