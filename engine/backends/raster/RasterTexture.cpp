/*
 * Turns pictures and texts into bitmaps on demand. A caller first asks which resolution suits the
 * scale on the output, then rasterises at that resolution; the bitmap goes to the caller and is
 * not kept here. Text also reports which part of its box the bitmap covers, because ink and halo
 * can reach past the box. For as long as it lives, a texture adds its nominal size to a shared
 * tally.
 */
#include "engine/backends/raster/RasterTexture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kLowestResolution = 0.25f;
constexpr float kHighestTextResolution = 8;
/// Every graphics card takes textures of this size.
constexpr float kLargestTextSide = 4090;
constexpr float kTextResolutionSteps = 4096;
/// How far ink reaches from a glyph's pen position and advance, in font sizes.
constexpr float kInkAbove = 1.15f;
constexpr float kInkBelow = 0.35f;
constexpr float kInkBeside = 0.2f;

/// Every pixel takes the strongest coverage within `radius` pixels, fading over one more pixel for a smooth edge.
Bitmap widened(const Bitmap& glyphs, float radius) {
    struct Reach {
        int dx;
        int dy;
        float weight;
    };
    // The disc's offsets and weights are the same for every pixel, so they are worked out once.
    // With a radius of 1.5, a neighbour 1 pixel away weighs 1, one 2 pixels away 0.5 and one 3
    // pixels away 0.
    std::vector<Reach> disc;
    const int extent = static_cast<int>(std::ceil(radius)) + 1;
    for (int dy = -extent; dy <= extent; ++dy) {
        for (int dx = -extent; dx <= extent; ++dx) {
            const float weight =
                std::clamp(radius + 1 - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.f, 1.f);
            if (weight > 0) disc.push_back({dx, dy, weight});
        }
    }
    // The halo needs a bitmap of its own, as widening in place would spread pixels already
    // widened. It has the same size, so the margin for it must already be there.
    Bitmap halo(glyphs.width, glyphs.height);
    for (int y = 0; y < glyphs.height; ++y) {
        for (int x = 0; x < glyphs.width; ++x) {
            float strongest = 0;
            for (const Reach& reach : disc) {
                const int from = x + reach.dx;
                const int row = y + reach.dy;
                if (from < 0 || row < 0 || from >= glyphs.width || row >= glyphs.height) continue;
                strongest = std::max(strongest, glyphs.at(from, row).a * reach.weight);
            }
            const auto value = static_cast<std::uint8_t>(std::lround(strongest));
            halo.at(x, y) = {value, value, value, value};
        }
    }
    return halo;
}

}  // namespace

RasterTexture::RasterTexture(Size size, std::shared_ptr<std::size_t> tally) : size_(size), tally_(std::move(tally)) {
    *tally_ += decodedBytes();
}

// The size never changes and copying is ruled out, so this takes off exactly what the constructor
// added.
RasterTexture::~RasterTexture() { *tally_ -= decodedBytes(); }

// Counts one pixel a point, whatever resolution is rasterised.
std::size_t RasterTexture::decodedBytes() const {
    return static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height) * sizeof(Colour);
}

PictureTexture::PictureTexture(std::string path, Size size, std::shared_ptr<std::size_t> tally)
    : RasterTexture(size, std::move(tally)), path_(std::move(path)) {}

// Halves while the picture would still have at least one pixel for each shown one, down to a
// quarter. Shown at 0.3 it gives 0.5; at 0.1 it gives 0.25.
float PictureTexture::resolutionFor(float shown) const {
    float resolution = 1;
    while (resolution > kLowestResolution && shown < resolution / 2) resolution /= 2;
    return resolution;
}

Raster PictureTexture::rasterise(float resolution) const {
    Raster raster{.bitmap = readPng(path_)};
    if (raster.bitmap.empty()) reportMissing("picture", path_);
    // Coverage starts at resolution 1, and halving is exact in floating point, so the loop ends
    // right on a value from `resolutionFor`. `ink` stays unset, which marks a picture.
    for (; raster.coverage.resolution > resolution; raster.coverage.resolution /= 2) {
        raster.bitmap = raster.bitmap.halved();
    }
    return raster;
}

TextTexture::TextTexture(TextLayout layout, float halo, std::shared_ptr<Fonts> fonts,
                         std::shared_ptr<std::size_t> tally)
    : RasterTexture(layout.size, std::move(tally)),
      layout_(std::move(layout)),
      halo_(std::max(halo, 0.f)),
      fonts_(std::move(fonts)) {}

float TextTexture::resolutionFor(float shown) const {
    // Rounded, so that a moving label does not ask for a new resolution with every rounding error.
    const float rounded = std::round(shown * kTextResolutionSteps) / kTextResolutionSteps;
    // Two font sizes are added for ink outside the box. The cap comes last and may go below the
    // lowest resolution: a longest side of 2045 points allows 4090 / 2045 = 2.
    const float longestSide = std::max(size().width, size().height) + 2 * layout_.fontSize;
    return std::min(std::clamp(rounded, kLowestResolution, kHighestTextResolution), kLargestTextSide / longestSide);
}

// Needs at least one glyph. Alignment shifts lines sideways, so each glyph is checked for x, while
// baselines only grow and the first and last suffice. At font size 20 without a halo, the margins
// are 23 above, 7 below and 4 on each side.
Rect TextTexture::inkBounds() const {
    const float em = layout_.fontSize;
    float left = layout_.glyphs.front().x;
    float right = left;
    for (const TextLayout::Placed& placed : layout_.glyphs) {
        left = std::min(left, placed.x);
        right = std::max(right, placed.x + placed.glyph->advance * em);
    }
    const float top = layout_.glyphs.front().baseline - kInkAbove * em - halo_;
    const float bottom = layout_.glyphs.back().baseline + kInkBelow * em + halo_;
    const float beside = kInkBeside * em + halo_;
    return {left - beside, top, right - left + 2 * beside, bottom - top};
}

Raster TextTexture::rasterise(float resolution) const {
    // Text of spaces alone has no glyphs; the empty bitmap tells the painter to skip it.
    if (layout_.glyphs.empty() || size().width <= 0) return {.coverage = {resolution}};
    const Rect ink = inkBounds();
    // A whole-pixel corner keeps the glyphs' place on the pixel grid. Flooring and the extra
    // pixels leave at least one pixel free around the ink bounds, even after the size is
    // truncated.
    const Point corner(std::floor(ink.origin.x * resolution) - 1, std::floor(ink.origin.y * resolution) - 1);
    Bitmap bitmap(static_cast<int>(ink.width() * resolution) + 4, static_cast<int>(ink.height() * resolution) + 4);
    for (const TextLayout::Placed& placed : layout_.glyphs) {
        Fonts::draw(*placed.glyph, layout_.fontSize * resolution, placed.x * resolution - corner.x,
                    static_cast<int>(std::lround(placed.baseline * resolution - corner.y)), bitmap);
    }
    // Widening after all glyphs are drawn merges their halos into one outline.
    if (halo_ > 0) bitmap = widened(bitmap, halo_ * resolution);
    const Size box = size() * resolution;
    // A corner at -10 and a bitmap 220 wide on a box of 200 give a start of -0.05 and a width of
    // 1.1.
    const Rect covered(corner.x / box.width, corner.y / box.height, static_cast<float>(bitmap.width) / box.width,
                       static_cast<float>(bitmap.height) / box.height);
    return {std::move(bitmap), {resolution, covered}};
}

}  // namespace engine
