/*
 * Checks scroll views and the tables built on them by playing fingers and wheel steps against a
 * running scene. Gestures go through the touch dispatcher, frames let a view coast or settle, and
 * the result is read from the offset, the rows that exist or the event list. Offsets move the
 * content, so scrolling right makes x more negative, while scrolling down a table raises y.
 */
#include <set>

#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "tests/engine/scene/SceneTest.h"

namespace engine {
namespace {

class Scrolling : public SceneTest {
protected:
    // The content is 700 points wider than the view, so the offset runs from 0 at the left end to
    // 300 - 1000 = -700 at the right end.
    ScrollView* strip() {
        ScrollView* view = scene().add(make<ScrollView>(Size(300, 100), Direction::Horizontal));
        view->setContentSize({1000, 100});
        return view;
    }

    /// Shows four rows of 50 points.
    TableView* table() {
        // The callbacks outlive this call, so they capture report by value; a reference to this
        // local would dangle.
        const auto report = [this](const char* what, int index) { events_.push_back(format("{} {}", what, index)); };
        return scene().add(make<TableView>(
            Size(100, 200), TableView::Source{
                                .cellSize = {100, 50},
                                .count = [this] { return rows_; },
                                .fill = [](Node& cell, int index) { cell.setTag(index); },
                                .tapped = [=](Node&, int index) { report("tap", index); },
                                .highlighted = [=](Node&, int index, bool on) { report(on ? "on" : "off", index); },
                            }));
    }

    /// The rows that exist, from the top of the view down.
    static std::vector<int> rowsOf(const TableView& view) {
        // The map sorts its keys upwards and y grows upwards, so the negated y puts the highest
        // cell first. Two cells at one height would count as one.
        std::map<float, int> byDepth;
        for (const Ptr<Node>& cell : view.container()->children()) byDepth[-cell->y()] = cell->tag();
        std::vector<int> rows;
        rows.reserve(byDepth.size());
        for (const auto& [depth, row] : byDepth) rows.push_back(row);
        return rows;
    }

    // The table reads this through its count callback, so a test changes it and then calls
    // reload().
    int rows_ = 100;
};

TEST_F(Scrolling, HasADeadZoneIgnoresOffAxisMovesAndNeverSwallows) {
    ScrollView* view = strip();
    view->onScroll(note("scroll"));
    scene().add(probe("screen"))->listenForTouches(1);
    finger().began({200, 20});
    events();
    finger().moved({195, 20});
    finger().moved({185, 80});
    // The moves of 5 and 15 points stay in the dead zone, whatever the second does off the axis.
    // This one leaves it and counts only from the last point: 60 - 185 = -125, not the 140 since
    // the press.
    finger().moved({60, 80});
    // Setting the offset it already has still reports a scroll, which is the last note below.
    view->setOffset(view->offset());
    EXPECT_THAT(events(), ElementsAre("screen moved", "screen moved", "scroll", "screen moved", "scroll"));
    EXPECT_THAT(view->offset(), IsAt(-125, 0));
}

TEST_F(Scrolling, CoastsAfterAFlickButNotAfterARestAndSpringsBack) {
    ScrollView* view = strip();
    // Moves the finger five times by step, one frame each, holds it still for rest seconds, lets
    // go and gives the view two seconds to settle.
    const auto drag = [&](float step, float rest) {
        Point place{150, 50};
        finger().began(place);
        for (int move = 0; move < 5; ++move) {
            finger().moved(place = place + Point(step, 0));
            frame();
        }
        wait(rest);
        finger().ended(place);
        wait(2);
    };
    drag(-20, 0.5f);
    EXPECT_THAT(view->offset(), IsAt(-100, 0));
    drag(-20, 0);
    // The finger alone brings the offset from -100 to -200; the rest is coasting, since there was
    // no pause before the release.
    EXPECT_LT(view->offset().x, -350);
    // 500 points more from below -350 overshoot the end, so the view must spring back to -700.
    drag(-100, 0);
    EXPECT_THAT(view->offset(), IsAt(-700, 0));
    view->setOffset({-110, 0});
    // The drag itself ends at -110 + 100 = -10; coasting carries the view on to the near end,
    // where it must settle at 0.
    drag(20, 0);
    EXPECT_THAT(view->offset(), IsAt(0, 0));
    view->setBounces(false);
    // Without bouncing, an offset beyond the end is limited at once, with no frame in between.
    view->setOffset({50, 0});
    EXPECT_THAT(view->offset(), IsAt(0, 0));
}

TEST_F(Scrolling, ARestStepLeavesNoRowHalvedAtTheTopButKeepsAnOffsetThatIsSet) {
    // Seven rows of 60 in a view of 200: the far end lies 220 below the top, between two steps.
    ScrollView* view = scene().add(make<ScrollView>(Size(100, 200), Direction::Vertical));
    view->setContentSize({100, 420});
    view->scrollToTop();
    view->setRestStep(60);
    // The top of the content shows at the smallest y offset, so the distance from it is zero at
    // the top and grows on the way down.
    const auto belowTop = [&] { return view->offset().y - view->minOffset().y; };
    const auto drag = [&](float distance) {
        Point place{50, 50};
        finger().began(place);
        for (int move = 0; move < 5; ++move) {
            finger().moved(place = place + Point(0, distance / 5));
            frame();
        }
        wait(0.5f);
        finger().ended(place);
        wait(1);
    };

    drag(80);
    EXPECT_FLOAT_EQ(belowTop(), 60);
    // 60 + 100 = 160 lies nearer to 180 than to 120, so the view comes to rest at 180.
    drag(100);
    EXPECT_FLOAT_EQ(belowTop(), 180);
    finger().wheel({50, 100}, -1);
    EXPECT_FLOAT_EQ(belowTop(), 220) << "the far end, not a step beyond it";
    // From the far end a wheel step goes back to the last whole step, 180, and not to 220 - 60 =
    // 160.
    finger().wheel({50, 100}, 1);
    EXPECT_FLOAT_EQ(belowTop(), 180);
    // 180 - 105 = 75 is no multiple of 60. An offset set by code must stay there, both as time
    // passes and after a wheel event of zero.
    view->setOffset(view->offset() - Point(0, 105));
    wait(1);
    EXPECT_FLOAT_EQ(belowTop(), 75);
    finger().wheel({50, 100}, 0);
    EXPECT_FLOAT_EQ(belowTop(), 75);
}

TEST_F(Scrolling, TouchCanBeSwitchedOffInMidGesture) {
    ScrollView* view = strip();
    finger().began({200, 50});
    view->setTouchEnabled(false);
    EXPECT_FALSE(view->isDragging());
    view->setTouchEnabled(true);
    // This finger's press was dropped when touch was switched off, so its moves must not scroll
    // even though touch is on again. Only the new press below does.
    finger().moved({100, 50});
    EXPECT_THAT(view->offset(), IsAt(0, 0));
    finger().began({200, 50});
    finger().moved({150, 50});
    EXPECT_THAT(view->offset(), IsAt(-50, 0));
}

TEST_F(Scrolling, TheWheelPassesMenusButNotAModalLayer) {
    ScrollView* view = strip();
    scene().add(make<Menu>());
    finger().wheel({50, 50}, -1);
    // The view is 100 high, so a wheel at y 150 misses it. Only the first step counts, and one
    // step is 60 points.
    finger().wheel({50, 150}, -1);
    EXPECT_THAT(view->offset(), IsAt(-60, 0));

    scene().add(make<Layer>())->listenForTouches(-130);
    finger().wheel({50, 50}, -1);
    TableView* above = table();
    // One below the layer's -130, so the table comes before the layer and gets the wheel, while
    // the strip behind stays at -60. The 1000 steps stop at the last four rows.
    above->setTouchPriority(-131);
    finger().wheel({50, 50}, -1000);
    EXPECT_THAT(view->offset(), IsAt(-60, 0));
    EXPECT_THAT(rowsOf(*above), ElementsAre(96, 97, 98, 99));
}

TEST_F(Scrolling, ATableKeepsOnlyTheRowsInSightAndItsPlaceOnReload) {
    TableView* view = table();
    EXPECT_THAT(rowsOf(*view), ElementsAre(0, 1, 2, 3));
    // 520 / 50 = 10.4, so row 10 is partly out at the top and the view reaches down to 720, inside
    // row 14. The reload must keep that place although the content grows.
    view->setOffset(view->offset() + Point(0, 520));
    rows_ = 200;
    view->reload();
    EXPECT_THAT(rowsOf(*view), ElementsAre(10, 11, 12, 13, 14));
    EXPECT_EQ(view->cellAt(0), nullptr);
    rows_ = 2;
    view->reload();
    EXPECT_EQ(view->cellAt(0)->worldBounds(), Rect(0, 150, 100, 50));
    // Two rows fill only y 100 to 200 of the view, so this tap falls into the empty space beneath
    // them and must report nothing.
    tap({50, 20});
    rows_ = 0;
    view->reload();
    tap({50, 180});
    EXPECT_THAT(rowsOf(*view), IsEmpty());
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Scrolling, ATableReusesItsCellsEmptied) {
    // Holding a Ptr to each cell keeps its address from being used again, so the size is the true
    // number of cells ever made.
    std::set<Ptr<Node>, decltype([](const Ptr<Node>& a, const Ptr<Node>& b) { return a.get() < b.get(); })> cells;
    const auto fill = [&](Node& cell, int index) {
        EXPECT_THAT(cell.children(), IsEmpty());
        cell.add(make<Node>()).tag(index);
        cells.insert(&cell);
    };
    TableView* view =
        scene().add(make<TableView>(Size(100, 200), TableView::Source{{100, 50}, [] { return 99; }, fill}));
    // Scrolls 2000 points in all, which brings row 40 to the top. With steps of 20 up to five rows
    // are partly in sight, hence five cells.
    for (int step = 0; step < 100; ++step) view->setOffset(view->offset() + Point(0, 20));
    EXPECT_EQ(cells.size(), 5u);
    EXPECT_TRUE(view->cellAt(40)->childByTag(40)->isRunning());
}

TEST_F(Scrolling, ATableMayRunUpwardsOrSideways) {
    // Neither fill nor highlighted is given, so a table must work without them.
    const TableView::Source source{.cellSize = {50, 50},
                                   .count = [] { return 10; },
                                   .tapped = [this](Node&, int index) { events_.push_back(format("{}", index)); }};
    scene().add(make<TableView>(Size(50, 200), source, Direction::Vertical, TableView::Order::BottomUp));
    TableView* row = scene().add(make<TableView>(Size(200, 50), source, Direction::Horizontal)).at(100, 0);
    tap({25, 75});
    tap({125, 25});
    // Ten columns of 50 in a view of 200 give a smallest offset of -300. The tap at 275 is then
    // 175 + 300 = 475 points into the content, in column 9.
    row->setOffset(row->minOffset());
    tap({275, 25});
    EXPECT_THAT(events(), ElementsAre("1", "0", "9"));
}

TEST_F(Scrolling, ADragEndsARowsHighlightUnlessTheTableIsLocked) {
    TableView* view = table();
    // y 110 is 90 below the top, in row 1, and y 160 is in row 0. No frame runs in between, so
    // nothing coasts after the release.
    const auto drag = [] {
        finger().began({50, 110});
        finger().moved({50, 160});
        finger().ended({50, 160});
    };
    view->setDragLocked(true);
    drag();
    // A locked table must ignore the wheel too: had it moved by 60, the next drag would press row
    // 3 and not row 1.
    finger().wheel({50, 110}, -1);
    EXPECT_THAT(events(), ElementsAre("on 1", "off 1", "tap 1"));
    view->setDragLocked(false);
    drag();
    // The unlocked drag moved the content by 50, so the same place is now 140 below the top, in
    // row 2.
    tap({50, 110});
    EXPECT_THAT(events(), ElementsAre("on 1", "off 1", "on 2", "off 2", "tap 2"));
}

}  // namespace
}  // namespace engine
