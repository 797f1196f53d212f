/*
 * Shows a list of any length with cells only for the rows in view. Each change of the offset runs
 * a layout: cells whose rows have left are emptied and kept as spares, and rows that came in take
 * a spare or a new node, which the source fills. Touches go through the scroll view first; a row
 * stays pressed until the finger scrolls, leaves the view or lifts.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A row that only touches the view's edge is out of sight.
constexpr float kEdge = 0.01f;

}  // namespace

TableView::TableView(Size viewSize, Source source, Direction direction, Order order)
    : ScrollView(viewSize, direction), source_(std::move(source)), order_(order) {
    // Starts at the top of the content as it is before loading; reload() then keeps the distance
    // from the top, which is zero.
    if (!isHorizontal() && order_ == Order::TopDown) container()->setY(minOffset().y);
    reload();
}

void TableView::reload() {
    // Comes first, while the old cell still exists for the source to take its highlight off.
    releaseRow();
    for (auto& [index, cell] : std::exchange(cells_, {})) cell->removeFromParent();
    count_ = source_.count ? std::max(source_.count(), 0) : 0;

    const float oldHeight = contentSize().height;
    Size content = source_.cellSize;
    (isHorizontal() ? content.width : content.height) *= static_cast<float>(count_);
    setContentSize(content);
    Point kept = offset();
    // Keeps the distance from the top. In a view 300 high, content that grows from 1000 to 1200
    // moves its top from -700 to -900, so an offset of -600 becomes -800, still 100 below the top.
    if (!isHorizontal() && order_ == Order::TopDown) kept.y += oldHeight - content.height;
    // This also creates the cells, since setOffset() ends in didScroll().
    setOffset(withinLimits(kept));
}

Node* TableView::cellAt(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

void TableView::didScroll() {
    showRowsInSight();
    ScrollView::didScroll();
}

int TableView::mirrored(int index) const {
    // Of five rows, row 0 lies in slot 4 and row 4 in slot 0.
    return isHorizontal() || order_ == Order::BottomUp ? index : count_ - 1 - index;
}

int TableView::slotAt(Point inContainer) const {
    const float pitch = isHorizontal() ? source_.cellSize.width : source_.cellSize.height;
    if (pitch <= 0) return -1;
    const float slot = std::floor((isHorizontal() ? inContainer.x : inContainer.y) / pitch);
    // Clamped before the cast, as a float outside the range of int has no defined conversion. -1
    // and count_ stand for before and after the rows.
    return static_cast<int>(std::clamp(slot, -1.f, static_cast<float>(count_)));
}

int TableView::rowAt(Point world) const {
    const int slot = slotAt(container()->toLocal(world));
    return slot >= 0 && slot < count_ && contains(world) ? mirrored(slot) : kNoRow;
}

void TableView::showRowsInSight() {
    const int layout = ++layouts_;
    const int firstSlot = std::max(slotAt(Point(kEdge, kEdge) - offset()), 0);
    // A view 100 high at offset -40 with cells of 20 spans slots 2 to 6; without kEdge its top, at
    // 140, would already count as slot 7. With no rows this is -1, and no cell is added below.
    const int lastSlot = std::min(slotAt(Point(width() - kEdge, height() - kEdge) - offset()), count_ - 1);
    // Walks a copy, since the loop erases from the map.
    for (const auto& [index, cell] : std::map(cells_)) {
        if (mirrored(index) >= firstSlot && mirrored(index) <= lastSlot) continue;
        if (cells_.erase(index) == 0) continue;
        cell->removeFromParent();
        cell->removeAllChildren();
        spareCells_.push_back(cell);
    }
    const int firstRow = std::min(mirrored(firstSlot), mirrored(lastSlot));
    // Stops once `fill` has scrolled or reloaded the table: the inner layout has done the work,
    // and this range is out of date.
    for (int index = firstRow; index <= firstRow + lastSlot - firstSlot && layout == layouts_; ++index) {
        if (!cells_.contains(index)) addCell(index);
    }
}

Ptr<Node> TableView::takeCell() {
    if (spareCells_.empty()) return make<Node>();
    Ptr<Node> cell = std::move(spareCells_.back());
    spareCells_.pop_back();
    return cell;
}

void TableView::addCell(int index) {
    const Ptr<Node> cell = takeCell();
    const auto slot = static_cast<float>(mirrored(index));
    cell->setSize(source_.cellSize);
    // Entered in the map before it is filled, so that a layout started by `fill` finds the row
    // present.
    cells_[index] = container()->add(cell).at(isHorizontal() ? cell->size().at(slot, 0) : cell->size().at(0, slot));
    // The list behind the table may have shrunk without a reload.
    if (source_.fill && index < source_.count()) source_.fill(*cell, index);
}

bool TableView::touchBegan(const Touch& touch) {
    if (!ScrollView::touchBegan(touch)) return false;
    pressedRow_ = rowAt(touch.location);
    highlight(pressedRow_, true);
    return true;
}

void TableView::touchMoved(const Touch& touch) {
    if (dragLocked_) return;
    ScrollView::touchMoved(touch);
    if (touchHasMoved() || !contains(touch.location)) releaseRow();
}

void TableView::touchEnded(const Touch& touch) {
    ScrollView::touchEnded(touch);
    // A touch that scrolled has released its row already, so this gives kNoRow, no cell is found
    // and no tap is reported.
    const int index = releaseRow();
    const Ptr<Node> cell = cellAt(index);
    if (cell && source_.tapped && isExposedAt(touch.location) && index < source_.count()) source_.tapped(*cell, index);
}

void TableView::touchCancelled(const Touch& touch) {
    ScrollView::touchCancelled(touch);
    releaseRow();
}

bool TableView::wheelTurned(Point location, float steps) {
    return ScrollView::wheelTurned(location, dragLocked_ ? 0 : steps);
}

void TableView::highlight(int index, bool pressed) {
    if (const Ptr<Node> cell = cellAt(index); cell && source_.highlighted) source_.highlighted(*cell, index, pressed);
}

int TableView::releaseRow() {
    // Cleared before the source is told, so that a reload from its callback finds no pressed row.
    const int index = std::exchange(pressedRow_, kNoRow);
    highlight(index, false);
    return index;
}

}  // namespace engine
