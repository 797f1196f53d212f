/*
 * Builds small scenes, asks the director for the list of things to draw, and checks positions,
 * colours, texture coordinates and batches in it. Every picture takes four vertices, the first at
 * its lower left corner and the fourth at its upper right. World coordinates grow upwards, texture
 * coordinates downwards. Sheets and particle files are written as property lists to a temporary
 * folder that goes with the fixture.
 */
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/scene/SceneTest.h"

namespace engine {
namespace {

class Drawing : public SceneTest {
protected:
    Drawing() { EXPECT_TRUE(mkdtemp(folder_.data())); }
    ~Drawing() override { std::filesystem::remove_all(folder_); }

    // Anchored at its lower left corner, so an unturned picture has its first vertex exactly at
    // its position.
    static Placed<Sprite> picture(Node& parent) { return parent.add(make<Sprite>("a.png")).anchor(0, 0); }
    // Builds the list anew at each call, so it shows the scene as it is now.
    static const std::vector<Vertex>& vertices() { return director().buildDrawList().vertices; }

    // Writes JSON as a property list and returns its full path. The text must be valid JSON, as
    // the result of parsing is used unchecked.
    std::string list(const std::string& name, std::string_view json) {
        std::string path = folder_ + "/" + name;
        files::write(path, writePropertyList(*Json::parse(json)));
        return path;
    }

private:
    std::string folder_ = testing::TempDir() + "drawing-XXXXXX";
};

TEST_F(Drawing, ANarrowFrameCropsTheWindow) {
    // At two frame pixels to a unit, 960 by 640 units fit. The window is 88 + 960 + 88 = 1136
    // wide, so 88 are lost on either side. Frame coordinates run downwards: (20, 40) becomes (88 +
    // 20 / 2, 640 - 40 / 2) = (98, 620).
    director().setFrameSize({1920, 1280});
    EXPECT_EQ(director().visibleArea(), Rect(88, 0, 960, 640));
    EXPECT_THAT(director().toWorld({20, 40}), IsAt(98, 620));
    EXPECT_THAT(director().toFrame({98, 620}), IsAt(20, 40));
}

TEST_F(Drawing, NodesTurnClockwiseAboutTheirAnchor) {
    Sprite* card = scene().add(make<Sprite>("a.png")).at(200, 200).rotation(90).scale(2);
    // The picture is 100 by 50 with its anchor in the middle. The middle of its right edge is 50
    // away, 100 when scaled, and a clockwise quarter turn points that straight down.
    EXPECT_THAT(card->toWorld({100, 25}), IsAt(200, 100));
    // Turned, the card reaches 50 to either side and 100 up and down. So (40, -90) from the middle
    // is inside and (60, 0) outside, the reverse of the unturned card.
    EXPECT_TRUE(card->contains({240, 110}));
    EXPECT_FALSE(card->contains({260, 200}));
    card->setRotation(0);
    // A flip by 60 degrees halves the width, as cos 60° = 0.5: the left edge is at 200 - 100 / 2 =
    // 150.
    card->setFlip(60);
    EXPECT_THAT(card->bounds().origin, IsAt(150, 150));

    // A layer is placed by its corner but scales about the middle of the window, (568, 320). Its
    // corner thus moves to (284, 160), plus the position of (10, 10).
    Layer* layer = scene().add(make<Layer>()).at(10, 10).scale(0.5f);
    EXPECT_THAT(layer->toWorld({}), IsAt(294, 170));
}

TEST_F(Drawing, GoesByZThenInsertionAndBatchesWhatIsInSight) {
    Sprite* parent = picture(scene());
    Sprite* lowered = picture(*parent).at(3, 0).z(5).tag(1);
    picture(*parent).at(4, 0).z(1).tag(1);
    picture(*parent).at(2, 0);
    picture(*parent).at(1, 0).z(-1);
    picture(*parent).at(-100, 0);
    picture(*parent).visible(false);
    // Changing the z order counts as a new insertion: although added first, this one now goes
    // behind its equals, after the picture at 2.
    lowered->setZOrder(0);

    std::vector<float> order;
    const DrawList& drawn = director().buildDrawList();
    // Takes the left edge of each picture, four vertices apart.
    for (std::size_t corner = 0; corner < drawn.vertices.size(); corner += 4) {
        order.push_back(drawn.vertices[corner].position.x);
    }
    // The child below zero comes before its parent, the others after it. The picture at -100 is
    // 100 wide and ends at the window's edge, so it is left out, as is the hidden one.
    EXPECT_THAT(order, ElementsAre(1, 0, 2, 3, 4));
    EXPECT_EQ(drawn.batches.size(), 1u);
    // Two children have this tag; the first in drawing order is found.
    EXPECT_EQ(parent->childByTag(1), lowered);
}

TEST_F(Drawing, OpacityCascadesOnlyOnRequest) {
    Sprite* card = picture(scene()).opacity(51);
    // A grandchild of the card. The sprite between them has not asked to cascade but still passes
    // on what it gets from above.
    picture(*picture(*card)).opacity(100);
    EXPECT_EQ(vertices().back().colour.a, 100);
    card->setCascadeOpacity(true);
    EXPECT_EQ(vertices().front().colour.a, 51);
    // 100 * 51 / 255 = 20.
    EXPECT_EQ(vertices().back().colour.a, 20);
}

TEST_F(Drawing, AHaloLiesUnderItsLabelInItsOwnColourAndTheLabelsOpacity) {
    constexpr Colour kRed{194, 1, 1};
    Label& level = *scene().add(make<Label>("Lv 40", TextStyle{.size = 20})).colour(kRed).opacity(128);
    level.setHalo({255, 236, 200, 200}, 1.5f);
    const DrawList& drawn = director().buildDrawList();
    // Halo and text take one quad each, however many letters there are.
    ASSERT_EQ(drawn.vertices.size(), 8u);
    // The halo keeps its own colour instead of the label's red, but its opacity is scaled by the
    // label's: 200 * 128 / 255 = 100.
    EXPECT_EQ(drawn.vertices[0].colour, (Colour{255, 236, 200, 100}));
    EXPECT_EQ(drawn.vertices[4].colour, (Colour{194, 1, 1, 128}));
    EXPECT_EQ(drawn.vertices[0].position, drawn.vertices[4].position);
    EXPECT_EQ(drawn.batches.size(), 2u);

    level.setText("Lv 45");
    // New text replaces the halo's quad along with its own, rather than adding to it.
    EXPECT_EQ(vertices().size(), 8u);
    level.setHalo({}, 0);
    EXPECT_EQ(vertices().size(), 4u);
    EXPECT_EQ(vertices().front().colour, (Colour{194, 1, 1, 128}));
}

TEST_F(Drawing, ScrollViewsClipAndTheirClipsNest) {
    ScrollView* outer = scene().add(make<ScrollView>(Size(100, 100), Direction::Both)).at(10, 10);
    ScrollView* inner = outer->container()->add(make<ScrollView>(Size(100, 100), Direction::Both)).at(60, 0);
    picture(*inner->container());
    // Begins at 10 + 60 + 50 = 120, beyond the outer view's right edge at 110, so no quad is made
    // for it.
    picture(*inner->container()).at(50, 0);
    picture(scene());
    const auto& batches = director().buildDrawList().batches;
    ASSERT_EQ(batches.size(), 2u);
    // The inner view covers 70 to 170 across and the outer one 10 to 110; they share 70 to 110, a
    // width of 40.
    EXPECT_EQ(batches[0].clip, Rect(70, 10, 40, 100));
    EXPECT_EQ(batches[0].quads, 1);
    // The clip must not carry over to what is drawn after the views.
    EXPECT_FALSE(batches[1].clip);
}

TEST_F(Drawing, PartsOfPicturesShowTheRightTexels) {
    ProgressBar* bar = scene().add(make<ProgressBar>("a.png", ProgressBar::From::Bottom)).anchor(0, 0);
    // Shows rows 10 to 30 of a texture of 100 by 50. A quarter from the bottom is rows 25 to 30,
    // so v runs from 30 / 50 = 0.6 up to 25 / 50 = 0.5, in a strip 5 high.
    bar->setTextureRect({50, 10, 50, 20});
    bar->setPercent(25);
    EXPECT_THAT(vertices()[0].uv, IsAt(0.5, 0.6));
    EXPECT_THAT(vertices()[3].uv, IsAt(1, 0.5));
    EXPECT_THAT(vertices()[3].position, IsAt(50, 5));
    // Mirroring turns the picture but not the direction of filling: the bottom strip now shows
    // rows 10 to 15, from right to left.
    bar->setMirrored(true, true);
    EXPECT_THAT(vertices()[0].uv, IsAt(1, 0.2));
    EXPECT_THAT(vertices()[3].uv, IsAt(0.5, 0.3));
    // Leaves the vertices below to the next picture alone.
    bar->removeFromParent();

    NineSlice* bubble = scene().add(make<NineSlice>("a.png")).anchor(0, 0);
    bubble->setInsets({.left = 10, .top = 20, .right = 30, .bottom = 5});
    bubble->setSize({300, 200});
    ASSERT_EQ(vertices().size(), 36u);
    // Nine pieces of four vertices; the last piece is the upper right corner. It starts at (300 -
    // 30, 200 - 20), and in the texture at column 70 of 100 and row 20 of 50.
    EXPECT_THAT(vertices()[32].position, IsAt(270, 180));
    EXPECT_THAT(vertices()[32].uv, IsAt(0.7, 0.4));
}

TEST_F(Drawing, PurgesSpareWhatIsInUseAndWhatIsMissingIsEmpty) {
    TextureCache& textures = director().textures();
    const std::string first = list("a.plist", R"({"texture": "a.png", "frames": {"0": "0,0,8,8", "bad": "1"}})");
    // Both sheets have a frame named "0"; the one added later is found first.
    const std::string second = list("b.plist", R"({"texture": "b.png", "frames": {"0": "0,0,9,9"}})");
    // The frame "bad" lacks a full rectangle and is not counted.
    EXPECT_EQ(textures.addSheet(first), 1);
    textures.addSheet(second);
    const Sprite* sprite = scene().add(make<Sprite>(textures.frame("0")));
    // The sprite still shows a frame of this sheet and must keep its size and texture. Looking up
    // "0" afterwards gives the first sheet's frame again.
    textures.removeSheet(second);
    textures.removeUnusedTextures();
    textures.removeAllTextures();
    EXPECT_EQ(sprite->size(), Size(9, 9));
    EXPECT_EQ(textures.frame("0").rect.size, Size(8, 8));
    textures.addSheet(first);
    // One load for each of the two textures: neither the purges nor adding the sheet again led to
    // another.
    EXPECT_EQ(renderer_.loads, 2);

    EXPECT_EQ(textures.addSheet("missing.plist"), 0);
    EXPECT_FALSE(textures.frame("bad"));
    EXPECT_FALSE(scene().add(make<Sprite>("missing.png"))->hasPicture());
    // The four vertices belong to the first sprite; the one without a picture adds none.
    EXPECT_EQ(vertices().size(), 4u);
}

TEST_F(Drawing, ParticlesLeaveATrailAndKeepTimeWhileHidden) {
    // Weak references, because particles that have ended remove themselves from the scene.
    const Weak<Particles> fire = scene().add(make<Particles>(
        list("fire.plist", R"({"texture": "a.png", "duration": 1, "count": 30, "life": 0.5, "startSize": 10})")));
    const Weak<Particles> broken = scene().add(make<Particles>("missing.plist"));
    fire->setRemoveWhenEnded(true);
    broken->setRemoveWhenEnded(true);
    fire->setPosition(100, 100);
    wait(0.25f);
    fire->setPosition(300, 100);
    frame();
    frame();
    // Without its file there is nothing to emit, so it ends at once.
    EXPECT_FALSE(broken);
    // 30 particles living 0.5 s each mean 60 a second, or about 17 in a little over 0.28 s.
    EXPECT_NEAR(fire->liveParticles(), 17, 1);
    // The oldest particle stays around (100, 100), where it was born, and the newest is around
    // (300, 100). At size 10 the corners are 5 away.
    EXPECT_THAT(vertices().front().position, IsAt(95, 95));
    EXPECT_THAT(vertices().back().position, IsAt(305, 105));
    fire->setVisible(false);
    // Time goes on while hidden. Emission ends at 1 s and the last particle at about 1.5 s; this
    // wait reaches about 1.28 s and the next about 1.58 s.
    wait(1);
    EXPECT_TRUE(fire);
    wait(0.3f);
    EXPECT_FALSE(fire);
}

}  // namespace
}  // namespace engine
