// The tower itself: a scrolling column of floors, the first at the bottom.
#pragma once

#include <set>
#include <vector>

#include "Classes/foundation/ui/Widgets.h"

namespace game {

class FloorColumn : public Sprite {
public:
    /// Opens with the current floor in sight. Floors count from 1.
    FloorColumn(int shownFloors, int currentFloor, const std::set<int>& finished);

    /// The shown floor at a world point, or 0.
    int floorAt(Point world) const;
    bool isFinished(int floor) const { return !rows_[floor - 1].button->isVisible(); }
    /// Marks this floor as the one to fight; 0 marks none.
    void highlight(int floor);
    /// After a reset.
    void reopenFloors();

private:
    struct Row {
        Sprite* button;
        Sprite* finished;
    };

    void addRow(int floor, bool finished);
    void addBackdrop(float viewHeight);
    float startOffset(int currentFloor) const;

    const int shownFloors_;
    const float pitch_;
    const Ptr<Node> container_ = make<Node>();
    std::vector<Row> rows_;
    Weak<Node> highlight_;
};

}  // namespace game
