// Icons in a vertical scroll view, filled row by row from the top left.
#pragma once

#include <vector>

#include "Classes/foundation/Engine.h"
#include "engine/widgets/ScrollView.h"

namespace game {

struct Grid {
    int columns = 1;
    Size cell;
    Size gap;
    /// Icon i is tagged `firstTag + i`.
    int firstTag = 0;
};

/// Replaces what the view holds with the icons, each centred in its cell, and scrolls to the top.
void fillGrid(ScrollView& view, const Grid& grid, const std::vector<Ptr<Node>>& icons);

/// Whether there is more than the view shows. A list without only bounces, which need not stop a drag out of it.
inline bool overflows(const ScrollView& view) { return view.contentSize().height > view.height(); }

/// The first shown item of the view under a world point; null when there is none or the point is outside the view.
Node* itemAt(const ScrollView& view, Point world);

}  // namespace game
