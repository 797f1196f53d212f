/*
 * Opens typefaces with FreeType, finds the glyph for a character and draws it into a bitmap. Faces
 * are opened on first use and glyphs are kept once looked up. Advances and kerning are in font
 * sizes, so one cached glyph serves every pixel size, and only draw() sets a real size on the
 * shared face. A character that its typeface lacks is sought in a second one.
 */
#include "engine/backends/raster/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct FontFile {
    const char* pattern;
    /// Tried first, because asking fontconfig takes longer than the rest of start-up.
    const char* usualPath;
};

// face() indexes this table with the Typeface value, so the rows must keep the order of that enum.
constexpr FontFile kFontFiles[] = {
    {"Liberation Sans", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
    {"Liberation Sans:bold", "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"},
    {"WenQuanYi Micro Hei:lang=zh-cn", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
};

// FreeType gives sizes and outline positions in 64ths of a pixel.
constexpr float kSubpixels = 64;
constexpr float kEmboldening = 0.028f;  // In font sizes.
constexpr float kAdvanceWithoutFont = 0.5f;

FT_Face openScalable(FT_Library library, const char* path, int index) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, index, &face) != 0) return nullptr;
    // Advances and kerning are divided by units_per_EM, so a face without a usable one is closed
    // again.
    if (FT_IS_SCALABLE(face) && face->units_per_EM > 0) return face;
    FT_Done_Face(face);
    return nullptr;
}

FT_Face openBestMatch(FT_Library library, const char* name) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!pattern) return nullptr;
    // fontconfig wants both substitutions made before it is asked for a match.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FT_Face face = nullptr;
    FcResult result{};
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        int index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            // The path belongs to the match, so the face must be opened before the match is
            // destroyed.
            face = openScalable(library, reinterpret_cast<const char*>(path), index);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return face;
}

// Adds a glyph's coverage to the target as premultiplied white, clipped to its edges. Where glyphs
// overlap the sum stops at 255: 200 and 100 give 255. With left at -3, drawing begins at x 0 with
// the glyph's column 3.
void stamp(const FT_Bitmap& coverage, int left, int top, Bitmap& target) {
    const int right = std::min(left + static_cast<int>(coverage.width), target.width);
    const int bottom = std::min(top + static_cast<int>(coverage.rows), target.height);
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            Colour& pixel = target.at(x, y);
            // Rows are pitch bytes apart, which can be more than the width.
            const int added = coverage.buffer[(y - top) * coverage.pitch + x - left];
            const auto value = static_cast<std::uint8_t>(std::min(255, pixel.a + added));
            pixel = {value, value, value, value};
        }
    }
}

}  // namespace

Typeface typefaceNamed(std::string_view font) {
    if (font == "微软雅黑") return Typeface::Chinese;
    return font.find("Bold") == std::string_view::npos ? Typeface::Sans : Typeface::SansBold;
}

Fonts::Fonts() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

// Also closes the faces that were opened from this library.
Fonts::~Fonts() { FT_Done_FreeType(library_); }

FT_Face Fonts::face(Typeface typeface) {
    Slot& slot = slots_[static_cast<int>(typeface)];
    if (!slot.opened) {
        const FontFile& file = kFontFiles[static_cast<int>(typeface)];
        // Set before trying, so a font that cannot be opened is searched for and reported once and
        // not for each character.
        slot.opened = true;
        slot.face = openScalable(library_, file.usualPath, 0);
        if (!slot.face) slot.face = openBestMatch(library_, file.pattern);
        if (!slot.face) reportMissing("font", file.pattern);
    }
    return slot.face;
}

const Glyph& Fonts::glyph(Typeface typeface, char32_t character) {
    const auto [entry, isNew] = slots_[static_cast<int>(typeface)].glyphs.try_emplace(character);
    if (isNew) entry->second = lookUp(typeface, character);
    return entry->second;
}

Glyph Fonts::lookUp(Typeface typeface, char32_t character) {
    Glyph glyph{.face = face(typeface), .advance = kAdvanceWithoutFont};
    if (glyph.face) glyph.index = FT_Get_Char_Index(glyph.face, character);
    // Index 0 is a font's mark for a missing character. If the other typeface lacks it as well,
    // the first face and index 0 stay.
    if (glyph.index == 0) {
        FT_Face fallback = face(typeface == Typeface::Chinese ? Typeface::Sans : Typeface::Chinese);
        if (const unsigned index = fallback ? FT_Get_Char_Index(fallback, character) : 0) {
            // The Chinese typeface has no bold file of its own, so a bold text's borrowed glyphs
            // are thickened when drawn.
            glyph = {.face = fallback, .index = index, .embolden = typeface == Typeface::SansBold};
        }
    }
    FT_Fixed advance = 0;
    if (glyph.face && FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &advance) == 0) {
        // Unscaled advances are in font units: 1024 of 2048 units per em make 0.5 font sizes.
        glyph.advance = static_cast<float>(advance) / glyph.face->units_per_EM;
    }
    return glyph;
}

float Fonts::kerning(const Glyph& left, const Glyph& right) {
    FT_Vector shift{};
    // Glyph indices mean something only within their own face, so a pair from two faces gets no
    // kerning.
    if (!left.face || left.face != right.face || !FT_HAS_KERNING(left.face)) return 0;
    FT_Get_Kerning(left.face, left.index, right.index, FT_KERNING_UNSCALED, &shift);
    return static_cast<float>(shift.x) / left.face->units_per_EM;
}

void Fonts::draw(const Glyph& glyph, float pixelSize, float x, int baseline, Bitmap& target) {
    FT_Face face = glyph.face;
    // Set for each drawing, because texts of different sizes share the face. Zero resolutions mean
    // 72 dpi, at which a point is a pixel; 12 pixels are passed as 768.
    if (!face || FT_Set_Char_Size(face, 0, std::lround(pixelSize * kSubpixels), 0, 0) != 0) return;
    // Light hinting sharpens only vertically, so the advances hold at every resolution.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return;
    FT_GlyphSlot slot = face->glyph;
    const float column = std::floor(x);
    if (glyph.embolden) FT_Outline_EmboldenXY(&slot->outline, std::lround(pixelSize * kEmboldening * kSubpixels), 0);
    // Moves the outline by the fraction of x that whole columns cannot show: x 10.3 draws from
    // column 10 with a shift of 19 64ths. This and the thickening change the outline and so must
    // precede the rendering.
    FT_Outline_Translate(&slot->outline, std::lround((x - column) * kSubpixels), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
    // bitmap_top counts upwards from the baseline, while rows count downwards, hence the
    // subtraction.
    stamp(slot->bitmap, static_cast<int>(column) + slot->bitmap_left, baseline - slot->bitmap_top, target);
}

}  // namespace engine
