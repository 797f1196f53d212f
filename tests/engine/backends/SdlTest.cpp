#include <SDL2/SDL.h>

#include <functional>
#include <numeric>

#include "engine/audio/Audio.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/scene/Director.h"
#include "tests/engine/backends/SampleScene.h"
#include "tests/engine/core/ScratchFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;

constexpr Size kDesign{1136, 640};

/// The share of the pixels that differ visibly.
double difference(const Bitmap& first, const Bitmap& second) {
    constexpr int kVisible = 24;
    if (first.pixels.size() != second.pixels.size()) return 1;
    double differing = 0;
    for (std::size_t index = 0; index < first.pixels.size(); ++index) {
        const Colour a = first.pixels[index];
        const Colour b = second.pixels[index];
        differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kVisible;
    }
    return differing / static_cast<double>(first.pixels.size());
}

class SdlDrawing : public ScratchFolderTest {
protected:
    // Runs before the members are destroyed, so the singletons let go of the scene and the
    // renderer while the window still exists.
    ~SdlDrawing() override { releaseSingletons(); }

    void show(const char* driver, Size frame) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        window.emplace("Test", frame);
        SDL_SetWindowSize(window->handle(), static_cast<int>(frame.width), static_cast<int>(frame.height));
        director().setRenderer(&window->renderer());
        director().setFrameSize(frame);
        director().setDesignResolution(kDesign);
        director().replaceScene(makeSampleScene());
        // These 90 steps make 1.5 seconds, longer than a particle's life of 1.2, so the fire has
        // fully developed before the first capture.
        for (int frames = 0; frames < 90; ++frames) director().update(1 / 60.f);
    }

    Bitmap capture() { return window->renderer().capture(director().buildDrawList(), director().visibleArea()); }
    /// Texts are drawn at their exact resolution once they have stood still for a frame.
    Bitmap settledCapture() {
        capture();
        return capture();
    }

    /// With BRAKENHOLD_GALLERY naming a folder, both pictures are left there to look at.
    double differenceFromHeadless(const std::string& name) {
        const char* gallery = std::getenv("BRAKENHOLD_GALLERY");
        const std::string stem = format("{}/{}", gallery ? gallery : folder, name);
        const Bitmap shown = capture();
        writePng(shown, stem + "-window.png");
        director().saveScreenshot(stem + "-headless.png");
        return difference(shown, readPng(stem + "-headless.png"));
    }

    std::optional<SdlWindow> window;
};

TEST_F(SdlDrawing, ShowsWhatAScreenshotShowsAlsoAfterALostContext) {
    // Three quarters of the design size, so the pictures have to be scaled and filtered.
    show("offscreen", {852, 480});
    EXPECT_LT(differenceFromHeadless("sample"), 0.002);

    const Bitmap before = capture();
    director().restoreContext();
    EXPECT_LT(difference(capture(), before), 0.002);
}

// Unscaled, most pictures fall on whole pixels and are drawn without filtering or blending where that changes nothing.
TEST_F(SdlDrawing, ShowsWhatAScreenshotShowsAtTheDesignSize) {
    show("offscreen", kDesign);
    EXPECT_LT(differenceFromHeadless("sample-unscaled"), 0.002);
}

/// The number of pixels that differ at all.
std::size_t changedPixels(const Bitmap& first, const Bitmap& second) {
    if (first.pixels.size() != second.pixels.size()) return first.pixels.size() + second.pixels.size();
    return std::transform_reduce(first.pixels.begin(), first.pixels.end(), second.pixels.begin(), std::size_t{0},
                                 std::plus<>(), std::not_equal_to<>());
}

// What has stood still for a while is drawn once and kept, and what moves over it must look as it did before.
TEST_F(SdlDrawing, WhatStandsStillIsKeptAndLooksAsIfDrawnAnew) {
    show("offscreen", kDesign);
    const Ptr<Node> scene = director().runningScene();
    // Both nodes are picked before the layer with order -1 joins the scene, as that could shift
    // the places of the other children.
    Node& mover = *scene->children().back();
    Node& label = *scene->children()[1];
    // Keeping pays only for more than one layer over the whole screen, as a battle lays its board over its ground.
    scene->add(make<ColourLayer>(Colour{200, 40, 40, 120}), -1);
    const Bitmap drawnWhole = settledCapture();

    constexpr int kFramesToSettle = 15;
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
        mover.setPosition(mover.position() + Point(3, -2));
        capture();
    }
    // Takes back all 15 steps at once, from (1125, 300) to (1080, 330). Floats hold these whole
    // numbers exactly, so the sprite stands just where it was and not one pixel may differ.
    mover.setPosition(mover.position() - Point(3, -2) * kFramesToSettle);
    EXPECT_EQ(changedPixels(capture(), drawnWhole), 0u);
    // Without this the comparison would also pass if nothing had ever been kept.
    EXPECT_GT(window->renderer().keptBatches(), 0);

    // A change beneath what moves shows at once.
    label.setOpacity(40);
    const Bitmap changed = capture();
    EXPECT_GT(changedPixels(changed, drawnWhole), 1000u);
    // After the context is restored, the scene is drawn afresh and must match the capture that
    // could build on kept layers.
    director().restoreContext();
    EXPECT_EQ(changedPixels(settledCapture(), changed), 0u);
}

// A picture that has gone leaves no trace in what is kept, even where plain colour takes its corners.
TEST_F(SdlDrawing, WhatIsKeptGoesWithThePictureItShowed) {
    show("offscreen", kDesign);
    Bitmap green(static_cast<int>(kDesign.width), static_cast<int>(kDesign.height));
    std::ranges::fill(green.pixels, Colour{0, 200, 0});
    writePng(green, path("green.png"));
    std::shared_ptr<Texture> picture = window->renderer().loadTexture(path("green.png"));
    ASSERT_TRUE(picture);

    const Rect visible({}, kDesign);
    // Appends one quad over the whole screen and a batch for it. The quad's index is the number of
    // vertices so far divided by four.
    const auto screen = [&](DrawList& list, std::shared_ptr<Texture> texture, Colour colour) {
        const int first = static_cast<int>(list.vertices.size() / 4);
        for (const Point corner :
             {Point(0, 0), Point(kDesign.width, 0), Point(0, kDesign.height), Point(kDesign.width, kDesign.height)}) {
            list.vertices.push_back({corner, colour, {corner.x / kDesign.width, 1 - corner.y / kDesign.height}});
        }
        list.batches.push_back({std::move(texture), Blend::Normal, std::nullopt, first, 1});
    };
    const Colour veil{0, 0, 160, 100};
    SdlRenderer& renderer = window->renderer();
    {
        DrawList pictured;
        // Moving the handle makes this list the picture's last owner here, so the texture is
        // released at the end of the block while the renderer still keeps what it showed.
        screen(pictured, std::move(picture), Colour{255, 255, 255});
        screen(pictured, nullptr, veil);
        for (int frame = 0; frame < 15; ++frame) renderer.capture(pictured, visible);
        ASSERT_EQ(renderer.keptBatches(), 2);
    }
    DrawList plain;
    // Same corners, colours and batches as before, only without the texture. If the kept drawing
    // were taken for this one, the green would show through.
    screen(plain, nullptr, Colour{255, 255, 255});
    screen(plain, nullptr, veil);
    const Bitmap shown = renderer.capture(plain, visible);
    renderer.restoreContext();
    EXPECT_EQ(changedPixels(shown, renderer.capture(plain, visible)), 0u);
}

TEST_F(SdlDrawing, WorksWithoutAGraphicsCard) {
    show("dummy", kDesign);
    // Software drawing may differ in twenty times as many pixels as the graphics driver.
    EXPECT_LT(differenceFromHeadless("sample-software"), 0.04);
}

TEST_F(SdlDrawing, AResizedWindowKeepsThePicturesShape) {
    show("dummy", kDesign);
    // The width allows a scale of 0.5 and the height 0.8125, so the smaller one is used. The
    // picture becomes 568 by 320 and leaves bars of (520 - 320) / 2 = 100 above and below: row 99
    // is black, row 101 is not, and the world's origin lies at 100 + 320 = 420.
    SDL_SetWindowSize(window->handle(), 568, 520);
    const Bitmap shown = capture();
    EXPECT_EQ(shown.at(1, 99), (Colour{0, 0, 0}));
    EXPECT_NE(shown.at(1, 101), (Colour{0, 0, 0}));
    EXPECT_EQ(window->toWorld({284, 100}), Point(568, 640));
    EXPECT_EQ(window->toWindow({0, 0}), Point(0, 420));
}

class SdlSound : public ScratchFolderTest {
protected:
    SdlSound() {
        // The s suffix keeps the zero bytes inside the literal; a string made from a plain pointer
        // would end at the first of them.
        const std::string header =
            "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\0\x10\0\0"s;
        files::write(path("good.wav"), header + std::string(0x1000, '\0'));
        files::write(path("bad.wav"), std::string(5000, 'x'));
    }
};

TEST_F(SdlSound, PlaysGoodFilesAndReportsBadOnes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const SdlAudio output;
    ASSERT_TRUE(output.hasDevice());
    audio().playMusic("good.wav", true);
    audio().pauseMusic();
    // Paused music still counts as playing.
    EXPECT_TRUE(audio().isMusicPlaying());
    // The effects loop, so none ends and frees its place for the next; each of the hundred still
    // has to get an id.
    for (int more = 0; more < 100; ++more) EXPECT_NE(audio().playEffect("good.wav", true), 0u);
    EXPECT_EQ(logged(), "");

    audio().playMusic("bad.wav", true);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(audio().playEffect("bad.wav"), 0u);
    EXPECT_THAT(logged(), testing::HasSubstr("bad.wav"));
}

TEST_F(SdlSound, NoDeviceIsNoError) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    const SdlAudio output;
    EXPECT_FALSE(output.hasDevice());
    audio().playMusic("good.wav", true);
    audio().stopEffect(audio().playEffect("good.wav"));
    audio().pauseAllEffects();
    // Only complaints about the good file are ruled out; a message about the device itself may be
    // logged.
    EXPECT_THAT(logged(), testing::Not(testing::HasSubstr("good.wav")));
}

}  // namespace
}  // namespace engine
