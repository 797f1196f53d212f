// The driver must fail where a person would, or the tests that stand on it prove nothing.
#include "Classes/foundation/ui/EdgeFade.h"
#include "Classes/foundation/ui/GeneralMethod.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/TextInput.h"
#include "realm/core/World.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using support::Stuck;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Driver : public support::GameTest {
protected:
    // The launched game's scene is swapped for an empty one, so that the queries and reports below
    // meet what the test itself adds. The shift must be known before the board is placed with it.
    void SetUp() override {
        player.launch();
        director().replaceScene(make<Scene>());
        player.settle();
        shift_ = {std::round(visible().origin.x), std::round(visible().origin.y)};
        board_ = director().runningScene()->add(make<Node>()).at(shift_);
    }

    /// Where the test builds its screen: at the visible area's bottom-left corner, in whole points, so that a place
    /// measured in the long frame lies in sight in either frame.
    Node& board() { return *board_; }
    /// A place on the board as the legibility report writes it, in the scene's points.
    std::string spot(float x, float y) const { return format("at ({:.0f}, {:.0f})", x + shift_.x, y + shift_.y); }

private:
    Point shift_;
    // The scene owns the board; the fixture merely refers to it.
    Weak<Node> board_;
};

TEST_F(Driver, SeesNothingThatIsHiddenTransparentOrOffScreen) {
    board().add(label("plain", 20)).at(100, 100);
    // The label itself is visible here; it is the layer above it in the tree that hides it.
    board().add(make<Layer>()).visible(false)->add(label("hidden", 20)).at(100, 100);
    board().add(label("faded", 20)).at(100, 100).opacity(0);
    board().add(label("outside", 20)).at(-200, 100);
    EXPECT_EQ(player.the<Scene>().text(), "plain");
    // The failure message lists the texts that can be seen, so it also shows that the other three
    // are left out.
    EXPECT_THAT([&] { player.tapLabel("hidden"); }, ThrowsMessage<Stuck>(HasSubstr("texts: \"plain\"\n")));
    EXPECT_THROW(player.until(player.label("faded"), 1), Stuck);
    EXPECT_THROW(player.seesText("no such key"), Stuck);
    // The unknown key was asked for on purpose, and such a key is noted as missing content, so the
    // note is taken away here.
    player.takeMissing();
}

TEST_F(Driver, PicksTheTopmostMatchOrTheOneAskedFor) {
    // Its order of 2 draws this label above the two that are added later.
    const Node* low = board().add(label("x", 20), 2).at(100, 100);
    const Node* right = board().add(label("x", 20)).at(300, 305);
    Node* left = board().add(label("x", 20)).at(100, 300);
    left->add(label("mark", 20)).at(150, 0);

    const support::Query x = player.label("x");
    EXPECT_EQ(x.find(), low);
    // The list goes by place, not by drawing order: rows from the top down, and from left to right
    // within a row. The 5 points between 300 and 305 still count as one row, so left precedes
    // right. find() instead takes the topmost, which is last here.
    EXPECT_THAT(x.all(), testing::ElementsAre(left, right, low));
    // A negative index counts from the end: of left, right, low, the second from last is right. An
    // index past the end finds nothing instead of throwing.
    EXPECT_EQ(x.nth(-2).find(), right);
    EXPECT_EQ(x.nth(3).find(), nullptr);
    EXPECT_EQ(x.with(player.label("mark")).find(), left);
    // Nearness is measured on screen, not in the tree. The mark is left's child but lies about 245
    // across, closer to right at 300 than to left at 100.
    EXPECT_EQ(x.near(player.label("mark")).find(), right);
    EXPECT_TRUE(player.sees(player.label("mark").in(x.nth(0))));
    EXPECT_FALSE(player.sees(player.label("mark").in(x.nth(1))));
}

TEST_F(Driver, ATapGoesToWhateverCoversTheThing) {
    int taps = 0;
    const Weak<MenuItem> item =
        addMenu(board()).add(make<MenuItem>(label("go", 20), nullptr, nullptr, [&] { ++taps; })).at(100, 100);
    GeneralMethod::showNotice("wait");
    // The item is still in sight, so the tap does not throw; it lands on the notice and the count
    // stays at 0. Confirming the notice clears the way for the two taps that count.
    player.tapLabel("go");
    EXPECT_EQ(taps, 0);
    player.tapText("L_define");
    player.tapLabel("go");
    player.tap(item);
    EXPECT_EQ(taps, 2);
}

TEST_F(Driver, ScrollsAListBothWaysAndTypes) {
    std::vector<int> tapped;
    board().add(make<TableView>(
        Size(300, 200),
        TableView::Source{.cellSize = {300, 50},
                          .count = [] { return 40; },
                          .fill = [](Node& cell, int row) { cell.add(label(format("row {}", row), 20)).centred(); },
                          .tapped = [&](Node&, int row) { tapped.push_back(row); }}));
    // Four rows of 50 fit into the height of 200, so row 30 has to be scrolled to, and row 2 after
    // it needs the way back.
    EXPECT_FALSE(player.seesLabel("row 30"));
    for (const char* row : {"row 30", "row 2"}) player.tap(player.scrollTo(player.label(row)));
    EXPECT_THAT(tapped, testing::ElementsAre(30, 2));
    // Rows run from 0 to 39, so the search has to give up at the end of the list.
    EXPECT_THROW(player.scrollTo(player.label("row 40")), Stuck);

    const EditBox* box = board().add(make<EditBox>(Size(300, 40), "Login-BN01.png")).at(600, 300);
    // No input has been chosen yet, so the typed text has nowhere to go.
    EXPECT_THROW(player.type("lost"), Stuck);
    player.fill(player.input(), "old");
    // fill() replaces "old" instead of adding to it, and \b deletes the x before it, leaving the
    // two Chinese characters whole.
    player.fill(player.input(), "新名x\b");
    EXPECT_EQ(box->text(), "新名");
}

// None of the three calls throws for absent content; each leaves a note, and the notes come out in
// the order of the calls.
TEST_F(Driver, NoticesMissingContent) {
    board().add(sprite("absent.png"));
    playSound("absent.wav");
    text("absent_key");
    EXPECT_THAT(player.takeMissing(),
                testing::ElementsAre(HasSubstr("absent.png"), HasSubstr("absent.wav"), HasSubstr("absent_key")));
}

TEST_F(Driver, ANamedScreenReportsLabelsThatCannotBeRead) {
    board().add(label("readable", exactly(14))).at(300, 500);
    board().add(label("tiny", exactly(9))).at(300, 400);
    // Squeezing this into 80 points earns two reports, one for its size and one for the shrinking.
    // The next label, shrunk to nine tenths, is tolerated.
    board().add(fitted(label("squeezed into half", exactly(20)), 80)).at(300, 300);
    board()
        .add(fitted(label("nearly fits", exactly(20)), 0.9f * label("nearly fits", exactly(20))->width()))
        .at(600, 300);
    // Anchored at its right end, this label reaches to 520, while the next begins at 510. The
    // overlap of 10 points is reported once, under the left label.
    board().add(label("left", exactly(20))).anchor(1, 0.5f).at(520, 200);
    board().add(label("right", exactly(20))).anchor(0, 0.5f).at(510, 200);
    board().add(label("at the edge", exactly(20))).at(10, 100);
    // What a veil hides is no overlap.
    board().add(label("below", exactly(20))).at(800, 500);
    // The opaque layer is added between two labels on the same spot, so it covers the first and
    // lies under the second.
    board().add(make<ColourLayer>(Colour{0, 0, 0, 255}, Size(200, 100))).at(700, 450);
    board().add(label("above", exactly(20))).at(800, 500);
    // A list's own edge may cut a label, where the list fades out; the screen's edge may not, even in a list. A fade
    // that has only begun, as the list leaves its end, hides no cut.
    const struct {
        const char* words;
        Point at;
        bool fades;
        // With a view 60 high, 120 lets the list scroll by a full view, whereas 66 leaves it 6
        // points to move.
        float content = 120;
        float below = 60;  // How much of it lies below the view.
    } lists[] = {{"cut off", {40, 560}, false},
                 {"faded out", {560, 560}, true},
                 {"past the side", {-90, 200}, true},
                 {"barely faded", {250, 20}, true, 66, 4}};
    for (const auto& each : lists) {
        ScrollView& list = *board().add(make<ScrollView>(Size(200, 60), Direction::Vertical)).at(each.at);
        list.setContentSize({200, each.content});
        list.container()->add(label(each.words, exactly(20))).at(100, 62);
        // The offset -60 shows the content from 60 to 120, so the lower edge cuts the label
        // centred on 62. For "barely faded", -4 shows 4 to 64 and the upper edge cuts it instead.
        // "past the side" begins at -90, so its label is centred on 10 and crosses the screen's
        // edge too.
        list.setOffset({0, -each.below});
        if (each.fades) EdgeFade::on(list, EdgeFade::kOnPanel);
    }

    // Taking a named shot is what measures the labels, so it must come after the whole board is
    // built; the name then starts each report.
    player.shot("sample");
    const std::vector<std::string> faults = player.takeIllegible();
    // The match is exact, so these eight reports also prove that "readable", "nearly fits",
    // "below", "above" and "faded out" raise none. The places are the labels' lower left corners,
    // not the centres given above: "tiny" at (300, 400) is reported at (293, 395).
    EXPECT_THAT(faults,
                testing::UnorderedElementsAre(
                    HasSubstr("\"tiny\" in the scene on nothing " + spot(293, 395) + " too small"),
                    HasSubstr("\"squeezed into half\" in the scene on nothing " + spot(260, 294) + " too small"),
                    HasSubstr("\"squeezed into half\" in the scene on nothing " + spot(260, 294) + " shrunk"),
                    HasSubstr("\"left\" in the scene on nothing " + spot(493, 188) + " overlaps \"right\""),
                    HasSubstr("\"at the edge\" in the scene on nothing " + spot(-40, 88) + " cut by"),
                    HasSubstr("\"cut off\" in the scene on nothing " + spot(113, 550) +
                              " cut by the edge of a list that does not fade there"),
                    HasSubstr("\"past the side\" in the scene on nothing " + spot(-47, 190) + " cut by the edge"),
                    HasSubstr("\"barely faded\" in the scene on nothing " + spot(295, 66) +
                              " cut by the edge of a list that does not fade there")));
    for (const std::string& fault : faults) EXPECT_THAT(fault, testing::StartsWith("sample: "));
}

TEST_F(Driver, TheRealmsClockFollowsTheGames) {
    const double start = player.now();
    // Nothing tells the realm about the skipped hour; its own clock must show it, to within a
    // second.
    player.skip(3600);
    realm.transact([&](realm::World& world) { EXPECT_NEAR(world.now(), start + 3600, 1); });
}

}  // namespace
}  // namespace game
