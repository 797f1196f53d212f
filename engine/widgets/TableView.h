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
        /// Builds row `index` into `cell`, which is empty (cells are reused) and has the cell size.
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

protected:
    void didScroll() override;

private:
    Source source_;
    Order order_;
    std::map<int, Ptr<Node>> cells_;
    bool dragLocked_ = false;
};

}  // namespace engine
