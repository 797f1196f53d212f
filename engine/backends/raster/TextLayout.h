// Breaks a text into lines and places its glyphs in a box, in points from the box's top left.
#pragma once

#include <string_view>
#include <vector>

#include "engine/backends/raster/Fonts.h"
#include "engine/scene/Renderer.h"

namespace engine {

struct TextLayout {
    struct Placed {
        const Glyph* glyph;
        float x;
        float baseline;
    };

    /// Five languages share one layout, so a text that overflows a box of given height shrinks until it fits.
    /// A single line may stick out of its box a little.
    TextLayout(Fonts& fonts, std::string_view text, const TextStyle& style);

    Size size;
    /// After any shrinking.
    float fontSize = 0;
    int lines = 0;
    /// Around the lines: as wide as the widest, from the top of the first to the bottom of the last.
    Rect area;
    std::vector<Placed> glyphs;
};

}  // namespace engine
