// The gesture of the screens on which things are dragged about: pick, lift, tap or drop, fly back.
//
// The screen passes its touches on:
//     touchBegan:     drag_.press(point); drag_.pickFrom(*row_);
//     touchMoved:     drag_.move(point);
//     touchEnded:     switch (drag_.release(point)), and for a tap or a drop CardMoveFinish() or CardMoveAct()
//     touchCancelled: drag_.cancel();
#pragma once

#include <vector>

#include "Classes/foundation/ui/CardRow.h"

namespace game {

class CardDrag {
public:
    enum class Release {
        Nothing,  ///< Nothing was picked, or a view has scrolled.
        Tap,      ///< Within 10 points of the press.
        Drop,
    };

    /// What is picked is lifted once a single move is longer than `threshold`. Its copy is a child of `screen`.
    CardDrag(Node& screen, float threshold, int copyZ) : screen_(screen), threshold_(threshold), copyZ_(copyZ) {}
    CardDrag(const CardDrag&) = delete;

    /// A scroll of this view cancels the pick, and the view stands still while something is lifted.
    void watch(ScrollView& view);

    /// Starts a gesture and clears away what the last one left.
    void press(Point world);
    /// Tints `original` and keeps `copy` ready to follow the finger.
    void pick(Node& original, Ptr<Node> copy, Card* card = nullptr);
    /// Picks the row's card under the press, if there is one.
    bool pickFrom(const CardRow& row);
    void move(Point world);
    /// Ends the gesture. What was picked stays picked, so that a question can be asked about it first.
    Release release(Point world);
    void cancel();

    /// The copy flies back to where the press began; then CardMoveFinish.
    void CardMoveAct();
    /// Removes the copy, shows the original as it was, and forgets the pick.
    void CardMoveFinish();

    Card* card() const { return card_; }
    Node* original() const { return original_; }
    bool isLifted() const { return copy_ && copy_->isVisible(); }
    bool isFlyingBack() const { return copy_ && copy_->runningActions() > 0; }

private:
    void setViewsEnabled(bool enabled);

    Node& screen_;
    float threshold_;
    int copyZ_;
    std::vector<Weak<ScrollView>> views_;
    Weak<Node> original_;
    Weak<Node> copy_;
    Ptr<Card> card_;
    Point start_;
    Point rest_;  // Where the finger was after its last short move.
    bool active_ = false;
};

}  // namespace game
