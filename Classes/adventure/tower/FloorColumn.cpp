/*
 * Builds a scrolling tower wall and answers which floor lies under a point. The constructor makes
 * one row per floor in a container, and each row holds two pictures in the same place, of which
 * one is visible: the button of an open floor or the picture of a finished one. That visibility is
 * the only record of the state, so isFinished reads it and reopenFloors resets it. The rows stay
 * in floor order, and floor n is found at rows_[n - 1].
 */
#include "Classes/adventure/tower/FloorColumn.h"

#include <algorithm>

#include "Classes/foundation/ui/EdgeFade.h"
#include "engine/widgets/ScrollView.h"

namespace game {
namespace {

constexpr int kRowsInSight = 5;
constexpr float kRowGap = 20;
constexpr Colour kFloorGrey{187, 187, 187};
constexpr Colour kFloorYellow{235, 220, 17};
/// The shadowed joints of the wall, into which the floors beyond the view fade.
constexpr Colour kWallShadow{36, 33, 50};

Ptr<Label> floorLabel(int floor, FontSize size, Colour tint) {
    return boldLabel(text("Msg_di") + std::to_string(floor) + text("Msg_ceng"), size, tint);
}

}  // namespace

FloorColumn::FloorColumn(int shownFloors, int currentFloor, const std::set<int>& finished)
    : Sprite(downloadPath("Cng-tower_BG.png")),
      shownFloors_(shownFloors),
      pitch_(pictureSize("Cng-FBN.png").height + kRowGap) {
    // With 3 shown floors, 5 rows are still built. The extra ones cannot be picked, because
    // floorAt stops at shownFloors_.
    const int rows = std::max(shownFloors, kRowsInSight);
    const Size view{width(), height() - 10};
    container_->setSize({pictureSize("Cng-tower.png").width, pitch_ * rows});
    for (int floor = 1; floor <= rows; ++floor) addRow(floor, finished.contains(floor));
    addBackdrop(view.height);
    ScrollView& floors = *add(make<ScrollView>(view, Direction::Vertical, container_), 2).at(10, 5);
    floors.setOffset({0, startOffset(currentFloor)});
    EdgeFade::on(floors, kWallShadow);
}

void FloorColumn::addRow(int floor, bool finished) {
    const auto button = sprite("Cng-FBN.png");
    // The gap lies below the button. With a picture 100 high the pitch is 120, so floor 1 covers
    // 20 to 120 and has its centre at 70.
    const Point centre{width() / 2, pitch_ * floor - button->height() / 2};
    container_->add(button, 4).at(centre).visible(!finished);
    button->add(floorLabel(floor, 26, kFloorGrey)).atFraction(0.31f, 0.5f);

    Sprite* done = container_->add(sprite("Cng-FBN_finsh.png"), 3).at(centre).visible(finished);
    if (finished) {
        // The bounds of the name let the second label start at its right edge, however long the
        // floor number is.
        const Rect name =
            done->add(floorLabel(floor, 16, kFloorGrey)).anchor(0, 0.5f).at(32, done->height() / 2)->bounds();
        done->add(boldLabel(text("Msg_ywc"), 13, PointConversion::getGreen())).anchor(0, 0.5f).at(name.at(1, 0.5f));
    }
    rows_.push_back({button, done});
}

/// The wall reaches a whole view beyond either end, so that overscrolling shows no gap.
void FloorColumn::addBackdrop(float viewHeight) {
    const float tileHeight = pictureSize("Cng-tower.png").height;
    const float top = viewHeight + pitch_ * (shownFloors_ + 1);
    // A tile height of 0 would never bring the loop to its end, hence the first condition.
    for (int tile = 0; tileHeight > 0 && tile * tileHeight - viewHeight < top; ++tile) {
        container_->add(sprite("Cng-tower.png"), 0).anchor(0, 0).at(0, tile * tileHeight - viewHeight);
    }
}

float FloorColumn::startOffset(int currentFloor) const {
    if (currentFloor <= kRowsInSight) return 30;
    // With 20 floors, floor 8 gives 10 - 7 pitches, which puts its row lowest in view. Floor 18 is
    // too near the top for that and gives -(10 + 14 pitches), so that floor 15 is lowest.
    if (shownFloors_ - currentFloor > kRowsInSight) return 10 - pitch_ * (currentFloor - 1);
    return -(10 + pitch_ * (currentFloor - 4));
}

int FloorColumn::floorAt(Point world) const {
    for (int floor = 1; floor <= shownFloors_; ++floor) {
        const Sprite& button = *rows_[floor - 1].button;
        // A button scrolled out of view keeps its place, so without the clip test a tap beside the
        // view could hit it.
        if (button.contains(world) && !button.isClippedAt(world)) return floor;
    }
    return 0;
}

void FloorColumn::highlight(int floor) {
    // The old mark goes first, so there is one at most. Any floor other than 0 must have a row.
    dismiss(highlight_);
    if (floor == 0) return;
    highlight_ = container_->add(sprite("Cng-FBN_on.png"), 5).at(rows_[floor - 1].button->position());
    highlight_->add(floorLabel(floor, 26, kFloorYellow)).at(90, highlight_->height() / 2);
}

void FloorColumn::reopenFloors() {
    for (const Row& row : rows_) {
        row.button->setVisible(true);
        row.finished->setVisible(false);
    }
}

}  // namespace game
