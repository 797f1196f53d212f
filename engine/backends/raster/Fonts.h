// The game's typefaces: glyph measures that scale exactly, and glyphs drawn at any size.
#pragma once

#include <array>
#include <string_view>
#include <unordered_map>

#include "engine/backends/raster/Bitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

enum class Typeface { Sans, SansBold, Chinese };

/// An unknown font name gives the plain sans-serif.
Typeface typefaceNamed(std::string_view font);

struct Glyph {
    FT_FaceRec_* face = nullptr;  // None when no font could be loaded.
    unsigned index = 0;
    /// In font sizes.
    float advance = 0;
    /// A bold glyph that only a plain face has.
    bool embolden = false;
};

/// Font files are opened when first needed. Main thread only.
class Fonts {
public:
    /// In font sizes, and the same for all faces so that scripts can mix on a line.
    static constexpr float kLineHeight = 1.15f;
    static constexpr float kAscent = 0.92f;

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// Falls back on another face when this one lacks the character.
    const Glyph& glyph(Typeface typeface, char32_t character);
    /// In font sizes.
    static float kerning(const Glyph& left, const Glyph& right);
    /// Draws in white with the pen at `x` on the row `baseline`.
    static void draw(const Glyph& glyph, float pixelSize, float x, int baseline, Bitmap& target);

private:
    struct Slot {
        bool opened = false;
        FT_FaceRec_* face = nullptr;
        std::unordered_map<char32_t, Glyph> glyphs;
    };

    FT_FaceRec_* face(Typeface typeface);
    Glyph lookUp(Typeface typeface, char32_t character);

    FT_LibraryRec_* library_ = nullptr;
    std::array<Slot, 3> slots_;
};

}  // namespace engine
