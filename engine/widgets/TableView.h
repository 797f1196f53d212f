// A scroll view of equal cells, of which only those in sight exist.
#pragma once

#include <functional>
#include <map>

#include "engine/widgets/ScrollView.h"

namespace engine {

class TableView : public ScrollView {
public:
    enum class Order { TopDown, BottomUp };

    struct Source {
        Size cellSize;
        std::function<int()> count;
        /// Builds row `index` into `cell`, which is empty and has the cell size. It is called whenever the row
        /// comes into sight. The cell may have shown another row, so only its children are the row's own.
        std::function<void(Node& cell, int index)> fill;
        /// The rest are optional.
        std::function<void(Node& cell, int index)> tapped;
        std::function<void(Node& cell, int index, bool pressed)> highlighted;
    };

    /// Loads its cells at once, and starts at the first row.
    TableView(Size viewSize, Source source, Direction direction = Direction::Vertical, Order order = Order::TopDown);

    /// Asks for the count and the cells again. The rows in sight stay in sight where they can.
    void reload();
    /// Null when the row is out of sight.
    Node* cellAt(int index) const;
    /// While locked, moves neither scroll nor end the highlight; taps still count.
    void setDragLocked(bool locked) { dragLocked_ = locked; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool wheelTurned(Point location, float steps) override;

protected:
    void didScroll() override;

private:
    static constexpr int kNoRow = -1;

    bool isHorizontal() const { return direction() == Direction::Horizontal; }
    /// Slots count from the container's origin. The same sum turns a row into its slot and a slot into its row.
    int mirrored(int index) const;
    int slotAt(Point inContainer) const;
    int rowAt(Point world) const;
    void showRowsInSight();
    Ptr<Node> takeCell();
    void addCell(int index);
    void highlight(int index, bool pressed);
    int releaseRow();

    Source source_;
    Order order_;
    std::map<int, Ptr<Node>> cells_;
    std::vector<Ptr<Node>> spareCells_;  // Scrolled out of sight, and emptied.
    int count_ = 0;
    int pressedRow_ = kNoRow;
    int layouts_ = 0;  // Tells a layout that `fill` has started another.
    bool dragLocked_ = false;
};

}  // namespace engine
