#include "Classes/foundation/ui/EdgeFade.h"

#include "engine/widgets/TableView.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using Edge = EdgeFade::Edge;

class Fades : public support::GameTest {
protected:
    void SetUp() override {
        player.launch();
        director().replaceScene(make<Scene>());
        player.settle();
    }

    /// A view of 100 points on a column of 400, showing its top.
    ScrollView& column() {
        ScrollView& list = *director().runningScene()->add(make<ScrollView>(Size(200, 100), Direction::Vertical));
        list.setContentSize({200, 400});
        list.scrollToTop();
        return list;
    }
};

// The fade follows the list at once, as it moves or changes size, rather than at the next frame.
TEST_F(Fades, FollowTheListAsItMoves) {
    ScrollView& list = column();
    EdgeFade& fade = EdgeFade::on(list, EdgeFade::kOnPanel);
    EXPECT_EQ(fade.strengthAt(Edge::Top), 0);
    EXPECT_EQ(fade.strengthAt(Edge::Bottom), 255);

    list.setOffset({0, -150});
    EXPECT_EQ(fade.strengthAt(Edge::Top), 255);
    EXPECT_EQ(fade.strengthAt(Edge::Bottom), 255);

    // Leaving its end, it grows in as the list goes.
    list.setOffset({0, -300 + EdgeFade::kDepth / 8});
    const int nearTheEnd = fade.strengthAt(Edge::Top);
    list.setOffset({0, -300 + EdgeFade::kDepth / 4});
    EXPECT_GT(nearTheEnd, 0);
    EXPECT_GT(fade.strengthAt(Edge::Top), nearTheEnd);
    EXPECT_LT(fade.strengthAt(Edge::Top), 255);

    // A list that is filled anew, or whose view grows, may show all of itself.
    list.setContentSize({200, 80});
    list.scrollToTop();
    EXPECT_EQ(fade.strengthAt(Edge::Top) + fade.strengthAt(Edge::Bottom), 0);
    list.setContentSize({200, 400});
    list.setSize({200, 400});
    list.scrollToTop();
    EXPECT_EQ(fade.strengthAt(Edge::Top) + fade.strengthAt(Edge::Bottom), 0);
}

TEST_F(Fades, FollowATableThatIsReloaded) {
    int rows = 2;
    TableView::Source source;
    source.cellSize = {200, 50};
    source.count = [&] { return rows; };
    source.fill = [](Node&, int) {};
    auto& table = *director().runningScene()->add(make<TableView>(Size(200, 100), std::move(source)));
    EdgeFade& fade = EdgeFade::on(table, EdgeFade::kOnHall);
    EXPECT_EQ(fade.strengthAt(Edge::Bottom), 0);
    rows = 10;
    table.reload();
    EXPECT_EQ(fade.strengthAt(Edge::Top) + fade.strengthAt(Edge::Bottom), 255);
}

}  // namespace
}  // namespace game
