/*
 * Writes its own pictures and particle list, then builds a fixed scene of texts, a scrolled table,
 * stretched panels, particles and scaled sprites. The content has to be written before the nodes
 * are made, as they refer to it by file name. The order of adding matters beyond drawing: the
 * window tests take the second child as the first label and the last child as the tile sprite.
 */
#include "tests/engine/backends/SampleScene.h"

#include "engine/backends/raster/Bitmap.h"
#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/TableView.h"

namespace engine {
namespace {

constexpr Colour kGold{255, 200, 70};
constexpr Colour kBox{60, 54, 90};

/// A square picture whose colour depends on the distance from its centre, 1 being the middle of a side.
void writeDisc(const char* name, int side, Colour (*colourAt)(float distance)) {
    Bitmap bitmap(side, side);
    const float radius = static_cast<float>(side) / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            bitmap.at(x, y) = premultiplied(colourAt(Point(x + 0.5 - radius, y + 0.5 - radius).length() / radius));
        }
    }
    writePng(bitmap, files::fullPath(name));
}

// Clamping comes before the cast, because converting a negative or too large float to a byte is
// undefined.
std::uint8_t alpha(float share) { return static_cast<std::uint8_t>(255 * std::clamp(share, 0.f, 1.f)); }

Colour rimmed(float distance) {
    Colour colour = distance > 0.85f ? kGold : Colour{130, 40, 40};
    // Opaque up to a distance of 29/30, then fading to nothing at 1. With a radius of 30 pixels
    // that is a soft edge one pixel wide.
    colour.a = alpha((1 - distance) * 30);
    return colour;
}

void writeContent() {
    writeDisc("disc.png", 60, rimmed);
    writeDisc("tile.png", 48, [](float distance) { return Colour{alpha(distance), 90, 160}; });
    writeDisc("spark.png", 32, [](float distance) { return Colour{255, 255, 255, alpha(1 - distance)}; });
    const Json fire = Json::object({{"texture", "spark.png"},
                                    {"additive", true},
                                    {"duration", -1},
                                    {"count", 120},
                                    {"life", 1.2},
                                    {"angle", 90},
                                    {"angleVariance", 25},
                                    {"speed", 130},
                                    {"startSize", 44},
                                    {"endSize", 10},
                                    {"startColour", "255,110,30,200"},
                                    {"endColour", "200,30,10,0"}});
    files::write(files::fullPath("fire.plist"), writePropertyList(fire));
}

void addLabels(Scene& scene) {
    float y = 640;
    for (const char* font : {"Arial", "Arial-BoldMT", "微软雅黑"}) {
        for (const float size : {14.f, 26.f}) {
            const auto label =
                make<Label>("Brakenhold Größe · Карточная битва · 卡牌对战 戰鬥 ￥1,250", TextStyle{font, size});
            // Lowers y before using it, by the text size and a gap of 10: the labels stand at 616,
            // 580, 556, 520, 496 and 460.
            scene.add(label).anchor(0, 0).at(20, y -= size + 10);
        }
    }

    const char* const story = "The gate opens at dusk. Ворота открыты. 黄昏时分，城门打开了。";
    const std::pair<const char*, TextStyle> boxes[] = {
        {story, {.box = {200, 132}, .align = Align::Left}},
        {story, {.box = {200, 132}, .verticalAlign = VerticalAlign::Centre}},
        {story, {.box = {200, 132}, .align = Align::Right, .verticalAlign = VerticalAlign::Bottom}},
        {story, {.box = {200, 44}}},
        {"Ägypten jagt", {.box = {200, 16}}},
    };
    // Each box adds 220 before it is placed, so they stand at 20, 240, 460, 680 and 900, with 20
    // between boxes 200 wide.
    float x = -200;
    for (const auto& [text, style] : boxes) {
        scene.add(make<ColourLayer>(kBox, style.box)).at(x += 220, 312)->add(make<Label>(text, style)).centred();
    }
}

void addTable(Scene& scene) {
    const auto fill = [](Node& cell, int index) {
        cell.add(make<ColourLayer>(kBox, Size(240, 64)));
        cell.add(make<Sprite>("disc.png")).at(36, 32);
        cell.add(make<Label>(format("Row {}", index), TextStyle{.size = 34})).at(150, 32).colour(kGold);
    };
    const auto table = make<TableView>(Size(240, 240), TableView::Source{{240, 72}, [] { return 9; }, fill});
    // Shifts the rows by 40, which is no multiple of their height of 72, so that rows are cut at
    // the view's edge and its clipping shows.
    scene.add(table).at(20, 32)->setOffset(table->offset() + Point(0, 40));
}

Placed<NineSlice> addPanel(Scene& scene, Size size, const char* caption) {
    const auto panel = scene.add(make<NineSlice>("disc.png"));
    // Insets of 29 on a picture of 60 leave a middle of 2 pixels to stretch, so the round corners
    // keep their shape at any panel size.
    panel->setInsets({29, 29, 29, 29});
    panel->setSize(size);
    panel->add(make<Label>(caption, TextStyle{"Arial-BoldMT", 26})).centred();
    return panel;
}

}  // namespace

Ptr<Scene> makeSampleScene() {
    writeContent();
    auto scene = make<Scene>();
    scene->add(make<ColourLayer>(Colour{28, 24, 44}));
    addLabels(*scene);
    addTable(*scene);
    addPanel(*scene, {240, 110}, "Nine-slice").at(410, 210);
    addPanel(*scene, {240, 110}, "Turned").at(410, 80).rotation(12).scale(0.7f).opacity(140);
    addPanel(*scene, {170, 230}, "Flipped").at(680, 150)->setFlip(55);
    scene->add(make<Particles>("fire.plist")).at(900, 60);
    // The same picture is drawn enlarged to 120 and reduced to 18, which needs filtering in both
    // directions.
    scene->add(make<Sprite>("disc.png")).at(1060, 180).scale(2);
    scene->add(make<Sprite>("disc.png")).at(1060, 70).scale(0.3f);
    scene->add(make<Sprite>("tile.png")).at(1080, 330);
    return scene;
}

}  // namespace engine
