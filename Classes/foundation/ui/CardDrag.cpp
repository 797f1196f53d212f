/*
 * Follows one finger from press to release with a hidden copy of the picked thing. A move that is
 * long enough shows the copy, hides the original and freezes the watched views. Release only
 * classifies the gesture; the pick lasts until CardMoveFinish, which also runs at the next press
 * and when a view scrolls before the lift.
 */
#include "Classes/foundation/ui/CardDrag.h"

#include <cmath>

#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {
namespace {

constexpr float kTapReach = 10;
constexpr float kFlyBackSeconds = 0.2f;

}  // namespace

void CardDrag::watch(ScrollView& view) {
    views_.emplace_back(&view);
    view.onScroll(bound(&screen_, [this] {
        // A view that is still gliding must not knock a card out of the player's hand.
        if (!isLifted()) CardMoveFinish();
    }));
}

void CardDrag::press(Point world) {
    // Also clears a copy that is still flying back from the last gesture.
    CardMoveFinish();
    active_ = true;
    start_ = rest_ = world;
}

void CardDrag::pick(Node& original, Ptr<Node> copy, Card* card) {
    original.setColour(colour::pressed);
    original_ = &original;
    card_ = card;
    // The copy starts invisible because isLifted reads its visibility: picked is not yet lifted.
    copy_ = screen_.add(copy, copyZ_).at(screen_.toLocal(start_)).visible(false);
}

bool CardDrag::pickFrom(const CardRow& row) {
    const int index = row.contains(start_) ? row.indexAt(start_) : CardRow::kNone;
    if (index == CardRow::kNone) return false;
    Card* card = row.cards()[index];
    pick(*row.face(index), getFrontSprite(*card, CostBadge::Hidden), card);
    return true;
}

void CardDrag::move(Point world) {
    if (!active_ || !original_ || !copy_) return;
    if (!isLifted()) {
        if ((world - rest_).length() <= threshold_) {
            // The reference point follows short moves, so they never add up: with a threshold of
            // 10, two moves of 6 lift nothing, one of 12 does.
            rest_ = world;
            return;
        }
        copy_->setVisible(true);
        original_->setVisible(false);
        setViewsEnabled(false);
    }
    copy_->setPosition(screen_.toLocal(world));
}

CardDrag::Release CardDrag::release(Point world) {
    // Comes before the early return, so the views are freed even if the pick is already gone.
    setViewsEnabled(true);
    if (!std::exchange(active_, false) || !original_) return Release::Nothing;
    const Point travel = world - start_;
    // Each axis is measured alone: (9, 9) is a tap, (11, 0) a drop.
    return std::abs(travel.x) <= kTapReach && std::abs(travel.y) <= kTapReach ? Release::Tap : Release::Drop;
}

void CardDrag::cancel() {
    // Called for its effects, freeing the views and ending the gesture; the result does not
    // matter.
    release(start_);
    CardMoveFinish();
}

void CardDrag::CardMoveAct() {
    if (!copy_) return CardMoveFinish();
    copy_->run(
        act::sequence(act::moveTo(kFlyBackSeconds, screen_.toLocal(start_)), act::call([this] { CardMoveFinish(); })));
}

void CardDrag::CardMoveFinish() {
    dismiss(copy_);
    if (original_) {
        original_->setColour(colour::white);
        original_->setVisible(true);
    }
    original_ = nullptr;
    card_ = nullptr;
}

void CardDrag::setViewsEnabled(bool enabled) {
    for (const Weak<ScrollView>& view : views_) {
        if (view && view->isTouchEnabled() != enabled) view->setTouchEnabled(enabled);
    }
}

}  // namespace game
