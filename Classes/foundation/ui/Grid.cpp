/*
 * Places icons in a scroll view and finds the one under a point. Heights are measured from the
 * content's lower edge, so the total is worked out before the first icon is placed.
 */
#include "Classes/foundation/ui/Grid.h"

#include <algorithm>

namespace game {

void fillGrid(ScrollView& view, const Grid& grid, const std::vector<Ptr<Node>>& icons) {
    const int count = static_cast<int>(icons.size());
    // Rounds up so that a part-filled row counts: 7 icons in 3 columns give (7 + 2) / 3 = 3 rows.
    // `columns` must not be 0.
    const int rows = (count + grid.columns - 1) / grid.columns;
    const Size pitch{grid.cell.width + grid.gap.width, grid.cell.height + grid.gap.height};
    // The last row has no gap below it. Without icons the difference would be minus one gap, which
    // the clamp turns into 0.
    const float height = std::max(0.f, rows * pitch.height - grid.gap.height);

    view.container()->removeAllChildren();
    for (int i = 0; i < count; ++i) {
        const int row = i / grid.columns;
        const int column = i % grid.columns;
        view.container()
            ->add(icons[i], 0, grid.firstTag + i)
            .anchor(0.5f, 0.5f)
            .at(column * pitch.width + grid.cell.width / 2, height - row * pitch.height - grid.cell.height / 2);
    }
    view.setContentSize({grid.columns * pitch.width - grid.gap.width, height});
    view.scrollToTop();
}

Node* itemAt(const ScrollView& view, Point world) {
    if (!view.contains(world)) return nullptr;
    for (const Ptr<Node>& item : view.container()->children()) {
        if (item->isVisible() && item->contains(world)) return item;
    }
    return nullptr;
}

}  // namespace game
