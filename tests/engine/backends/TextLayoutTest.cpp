/*
 * Lays out texts with the real fonts and checks sizes, line breaks, alignment and shrinking. Most
 * expected numbers rest on the default text size of 20, at which a line is 23 high and a Chinese
 * character 20 wide. Here y grows downwards, so a larger baseline means a lower line.
 */
#include "engine/backends/raster/TextLayout.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    TextLayout layOut(std::string_view text, TextStyle style = {}) { return {fonts, text, style}; }
    float widthOf(std::string_view text) { return layOut(text).size.width; }

    // Groups glyphs by equal baselines, and the map's order gives the lines from top to bottom.
    // Spaces and empty lines place no glyph, so "one two" counts as 6.
    static std::vector<int> glyphsPerLine(const TextLayout& layout) {
        std::map<float, int> byBaseline;
        for (const auto& placed : layout.glyphs) ++byBaseline[placed.baseline];
        std::vector<int> counts;
        counts.reserve(byBaseline.size());
        for (const auto& [baseline, count] : byBaseline) counts.push_back(count);
        return counts;
    }

    Fonts fonts;
};

TEST_F(TextLayoutTest, EveryFontHasTheThreeScripts) {
    for (const char* font : {"Arial", "Arial-BoldMT", "Helvetica-Bold", "微软雅黑", "Unknown"}) {
        for (const char32_t character : std::u32string_view(U"aßЖё卡戰￥")) {
            // Index 0 is a font's glyph for missing characters.
            EXPECT_NE(fonts.glyph(typefaceNamed(font), character).index, 0u) << font << ' ' << int(character);
        }
    }
    EXPECT_EQ(layOut("卡牌").size, Size(40, 23));
    EXPECT_GT(layOut("Attack", {.font = "Helvetica-Bold"}).size.width, widthOf("Attack"));
}

TEST_F(TextLayoutTest, SpacesCountSinceTextsAreJoined) {
    EXPECT_EQ(widthOf(""), 0);
    EXPECT_GT(widthOf("Level "), widthOf("Level"));
}

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    // A width of 0 means no limit. The comma may not begin a line, so it takes the character
    // before it along, giving 2 and 3 instead of 3 and 2. A hyphen stays on the upper line, a word
    // without a break is split, and each line takes at least one glyph even if the box is
    // narrower.
    const struct {
        const char* text;
        float width;
        std::vector<int> glyphs;
    } cases[] = {
        {"one two three", widthOf("one two"), {6, 5}},
        {"one two three", widthOf("one two") - 2, {3, 3, 5}},
        {"a\r\nbc\n", 0, {1, 2}},
        {"一二三四五", 60, {3, 2}},
        {"一二三，四", 60, {2, 3}},
        {"Kampf-Arena", 80, {6, 5}},
        {"00000", widthOf("000"), {3, 2}},
        {"ab", 1, {1, 1}},
    };
    for (const auto& [text, width, glyphs] : cases) {
        EXPECT_EQ(glyphsPerLine(layOut(text, {.box = {width, 0}})), glyphs) << text << " in " << width;
    }
    EXPECT_EQ(layOut("a\n\nb").size.height, 69);
}

TEST_F(TextLayoutTest, AlignsBothWays) {
    const auto corner = [&](Align align, VerticalAlign vertical) {
        const auto placed = layOut("卡", {.box = {100, 123}, .align = align, .verticalAlign = vertical}).glyphs.at(0);
        // Taking the ascent off the baseline gives the top of the line: centred, (100 - 20) / 2 =
        // 40 and (123 - 23) / 2 = 50.
        return Point(std::round(placed.x), std::round(placed.baseline - Fonts::kAscent * 20));
    };
    EXPECT_EQ(corner(Align::Left, VerticalAlign::Top), Point(0, 0));
    EXPECT_EQ(corner(Align::Centre, VerticalAlign::Centre), Point(40, 50));
    EXPECT_EQ(corner(Align::Right, VerticalAlign::Bottom), Point(80, 100));

    const TextStyle lowRight{.box = {100, 123}, .align = Align::Right, .verticalAlign = VerticalAlign::Bottom};
    EXPECT_EQ(layOut("卡\n卡卡", lowRight).area, Rect(60, 77, 40, 46));
}

TEST_F(TextLayoutTest, ShrinksOnlyWhatOverflowsAGivenHeight) {
    // A single line keeps its size even in a box lower than itself, and a height of 0 lets the
    // text wrap instead of shrinking.
    EXPECT_EQ(layOut("Gold", {.box = {100, 16}}).fontSize, 20);
    EXPECT_EQ(layOut("Ausrüstung herstellen", {.box = {150, 0}}).fontSize, 20);

    const TextLayout caption = layOut("Ausrüstung herstellen", {.box = {150, 24}});
    EXPECT_EQ(caption.size, Size(150, 24));
    EXPECT_EQ(glyphsPerLine(caption), std::vector{20});
    EXPECT_GT(caption.fontSize, 14);

    // Two lines would fit into 60, but the word has to stay whole.
    EXPECT_EQ(layOut("Wiedergeburt", {.box = {100, 60}}).lines, 1);
}

TEST_F(TextLayoutTest, SurvivesAbsurdInput) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each invalid UTF-8 byte still yields a glyph of its own.
    EXPECT_EQ(layOut("a\xff\xc3").glyphs.size(), 3u);
    EXPECT_GT(layOut("a", {.size = nan, .box = {nan, -5}}).size.width, 0);
    EXPECT_LE(layOut(std::string(1 << 20, 'x'), {.size = 1e9, .box = {100, 30}}).lines, 5);
}

}  // namespace
}  // namespace engine
