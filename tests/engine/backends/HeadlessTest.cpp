/*
 * Draws quads, texts and nodes with the headless backend, saves them as PNG and checks the pixels
 * read back, along with the recorded sounds and the clock. Drawing tests fill the fixture's list
 * through add, then call shoot, which renders all that the list holds, so a test that draws
 * repeatedly has to empty it in between. Areas are measured upwards from the lower left corner but
 * picture rows downwards from the top, so the bottom of an area appears in the last row.
 */
#include "engine/backends/headless/Headless.h"

#include <algorithm>
#include <array>

#include "engine/audio/Audio.h"
#include "engine/backends/raster/Bitmap.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/core/ScratchFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Colour kRed{255, 0, 0};
constexpr Colour kNothing{0, 0, 0, 0};

class HeadlessTest : public ScratchFolderTest {
protected:
    // The height follows from the pixel count, which must be a multiple of the width: 6 pixels at
    // width 3 make 3 by 2. Each call overwrites the same file.
    std::shared_ptr<Texture> picture(int width, std::vector<Colour> pixels) {
        Bitmap bitmap(width, static_cast<int>(pixels.size()) / width);
        bitmap.pixels = std::move(pixels);
        writePng(bitmap, path("picture.png"));
        return load("picture.png");
    }

    std::shared_ptr<Texture> load(const char* name) { return backend.renderer().loadTexture(path(name)); }

    // Relies on each batch having exactly one quad, since the number of batches then is the next
    // quad's index: the third batch gets quad 2, vertices 8 to 11. The texture's y is flipped
    // because its rows run downwards.
    void add(const Rect& area, Colour colour, DrawList::Batch batch = {}) {
        batch.firstQuad = static_cast<int>(list.batches.size());
        batch.quads = 1;
        list.batches.push_back(batch);
        for (const Point corner : {Point(0, 0), Point(1, 0), Point(0, 1), Point(1, 1)}) {
            list.vertices.push_back({area.at(corner.x, corner.y), colour, {corner.x, 1 - corner.y}});
        }
    }

    Bitmap shoot(Size area, float scale = 1) {
        EXPECT_TRUE(backend.renderer().savePng(list, {{}, area}, area * scale, path("shot.png")));
        return readPng(path("shot.png"));
    }

    Headless backend;
    DrawList list;
};

TEST_F(HeadlessTest, RefusesBadPictures) {
    EXPECT_EQ(picture(3, std::vector(6, kRed))->size(), Size(3, 2));
    const std::string good = *files::read(path("picture.png"));
    // A PNG keeps its width in bytes 16 to 19, highest first, so the width of 3 becomes
    // 0x01010003, more than 16 million.
    const std::string huge = std::string(good).replace(16, 2, "\x01\x01");
    for (const std::string& bytes : {std::string(), std::string(200, 'x'), good.substr(0, good.size() - 1), huge}) {
        files::write(path("bad.png"), bytes);
        EXPECT_EQ(load("bad.png"), nullptr);
    }
    EXPECT_EQ(load("absent.png"), nullptr);
    EXPECT_EQ(load(""), nullptr);
    // The good picture's handle was a temporary that is gone by now, so bytes still counted would
    // belong to a refused file.
    EXPECT_EQ(backend.renderer().textureBytes(), 0u);
}

TEST_F(HeadlessTest, APictureDamagedInsideIsReportedAndNotDrawn) {
    picture(2, std::vector(4, kRed));
    std::string bytes = *files::read(path("picture.png"));
    // Only the start of the compressed data is overwritten; the header before it still gives a
    // valid size.
    files::write(path("rotten.png"), bytes.replace(bytes.find("IDAT") + 4, 4, "????"));
    add({0, 0, 2, 2}, {}, {.texture = load("rotten.png")});
    EXPECT_EQ(shoot({2, 2}).at(0, 0), kNothing);
    EXPECT_THAT(logged(), HasSubstr("rotten.png"));
}

TEST_F(HeadlessTest, BlendsEachPixelOnceWithinTheClip) {
    add({0, 0, 4, 4}, {0, 0, 200});
    // The negative width mirrors the quad over the same area. Half-covering red over blue 200
    // gives red 128 and blue 200 * 127 / 255 = 100; a pixel blended twice, say where the quad's
    // triangles meet, would differ. The additive quad then changes just the lower left pixel,
    // where 100 + 255 stops at 255, and leaves 15 others.
    add({4, 0, -4, 4}, {255, 0, 0, 128});
    add({0, 0, 4, 4}, {0, 90, 255}, {.blend = Blend::Additive, .clip = Rect(0, 0, 1, 1)});
    const Bitmap shot = shoot({4, 4});
    EXPECT_EQ(shot.at(0, 3), (Colour{128, 90, 255}));
    EXPECT_EQ(std::ranges::count(shot.pixels, Colour{128, 0, 100}), 15);
}

TEST_F(HeadlessTest, FilteringLeavesNoDarkFringe) {
    add({0, 0, 16, 1}, {});
    // Stretching two pixels over 16 makes filtering mix the solid one with transparent black.
    // Unless colours are weighted by their alpha, that black would darken the pixels in between.
    add({0, 0, 16, 1}, {}, {.texture = picture(2, {{}, kNothing})});
    EXPECT_THAT(shoot({16, 1}).pixels, testing::Each(Colour{}));
}

TEST_F(HeadlessTest, TextIsWholeAndEquallyCrispWhereverItStands) {
    // Returns the alphas of the touched pixels in row order without their places, so equal lists
    // mean the same glyph pixels, merely shifted as a whole.
    const auto ink = [&](Size box, Point at, float scale) {
        list = {};
        const auto text = backend.renderer().makeText("Ägypten", {.box = box});
        add({at, text->size()}, {}, {.texture = text});
        std::vector<int> alphas;
        for (const Colour pixel : shoot({160, 60}, scale).pixels) {
            if (pixel.a > 0) alphas.push_back(pixel.a);
        }
        return alphas;
    };
    for (const float scale : {1.f, 1.5f}) {
        const std::vector<int> plain = ink({100, 23}, {20, 20}, scale);
        EXPECT_THAT(plain, testing::Contains(255));
        EXPECT_EQ(ink({100, 23}, {20.4, 20.5}, scale), plain);
        // A box of 16 is lower than the text's line, yet nothing may be cut off or shrunk.
        EXPECT_EQ(ink({100, 16}, {20, 20}, scale), plain);
    }
}

TEST_F(HeadlessTest, AHaloWidensTheGlyphsOnEverySideAtEveryResolution) {
    // The rows and columns where the text is at least half covered.
    const auto inked = [&](float halo, float scale) {
        list = {};
        const auto text = backend.renderer().makeText("Ab", {.size = 20, .box = {60, 30}, .halo = halo});
        add({{20, 20}, text->size()}, {}, {.texture = text});
        const Bitmap shot = shoot({110, 80}, scale);
        // The bounds start inside out, so the first covered pixel sets all four.
        int left = shot.width, right = -1, top = shot.height, bottom = -1;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.at(x, y).a < 128) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        return std::array{left, right, top, bottom};
    };
    for (const float scale : {1.f, 2.f}) {
        const auto plain = inked(0, scale);
        // Wider than the room that a text leaves beside its glyphs.
        const auto haloed = inked(6, scale);
        const int reach = static_cast<int>(6 * scale);
        EXPECT_NEAR(plain[0] - haloed[0], reach, 1) << scale;
        EXPECT_NEAR(haloed[1] - plain[1], reach, 1) << scale;
        EXPECT_NEAR(plain[2] - haloed[2], reach, 1) << scale;
        EXPECT_NEAR(haloed[3] - plain[3], reach, 1) << scale;
    }
}

TEST_F(HeadlessTest, ANodeOutsideAnySceneIsSavedWithItsChildrenOnNothing) {
    director().setRenderer(&backend.renderer());
    const auto node = make<Node>();
    node->setPosition(2, 0);
    // The line is 2 thick around y = 1 and the node shifts it by 2, so it fills x from 2 to 6 and
    // y from 0 to 2, the two lowest rows.
    node->add(make<Line>(Point(0, 1), Point(4, 1), 2)).colour(kRed);
    // A name of 311 characters exceeds the 255 that common file systems allow, so saving has to
    // fail.
    EXPECT_FALSE(director().savePng(*node, {8, 4}, path("picture.png") + std::string(300, 'x')));
    EXPECT_TRUE(director().savePng(*node, {8, 4}, path("node.png")));
    Director::releaseShare();

    const Bitmap saved = readPng(path("node.png"));
    ASSERT_EQ(saved.pixels.size(), 8u * 4);
    for (int row = 0; row < 4; ++row) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(saved.at(x, row), row >= 2 && x >= 2 && x < 6 ? kRed : kNothing) << x;
    }
}

TEST_F(HeadlessTest, RecordsSoundsAndReportsMissingOnes) {
    files::write(path("Theme.mp3"), "");
    files::write(path("Fire.wav"), "");
    audio().playMusic("Theme.mp3", true);
    const EffectId fire = audio().playEffect(path("Fire.wav"), true);
    EXPECT_EQ(audio().playEffect("Absent.wav"), 0u);
    EXPECT_THAT(backend.audio().played(), ElementsAre("Theme.mp3", "Fire.wav"));
    EXPECT_THAT(logged(), HasSubstr("Absent.wav"));

    audio().stopEffect(fire);
    EXPECT_TRUE(backend.audio().loopingEffects().empty());
    // A missing piece still ends the music that was playing.
    audio().playMusic("Absent.mp3", true);
    EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(HeadlessTest, TheClockMovesOnlyOnRequest) {
    backend.advance(90);
    EXPECT_EQ(wallClock(), Headless::kDefaultTime + 90);
}

}  // namespace
}  // namespace engine
