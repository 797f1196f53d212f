/*
 * Fills a bitmap from a draw list on the processor. Batches run in list order, because each one
 * blends over what the earlier ones left. For a batch, the projection yields the visible quads in
 * pixels, a texture, if there is one, becomes a bitmap at a resolution that suits those quads, and
 * each quad is filled pixel by pixel as two triangles. Clip boxes lie within the target, so the
 * filling needs no bounds checks of its own when it writes.
 */
#include "engine/backends/raster/Painter.h"

#include <algorithm>
#include <map>

#include "engine/backends/raster/Projection.h"

namespace engine {
namespace {

/// Red, green, blue and alpha from 0 to 255, computed together.
using Channels = float __attribute__((vector_size(16)));

/// Corners are rounded to this share of a pixel, so that triangles that share an edge share no pixel.
constexpr std::int64_t kSubpixels = 256;

Channels channelsOf(Colour colour) {
    return Channels{static_cast<float>(colour.r), static_cast<float>(colour.g), static_cast<float>(colour.b),
                    static_cast<float>(colour.a)};
}

Colour colourOf(Channels channels) {
    // Adding 0.5 makes the cast round to the nearest value. The cap matters for additive light:
    // 200 over 100 comes to 300.5 and is held at 255, as a float beyond a byte's range has no
    // defined conversion.
    const auto byte = [&](int index) { return static_cast<std::uint8_t>(std::min(channels[index] + 0.5f, 255.f)); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

// Blends the four texels around a point. Texel centres lie at halves, hence the shift by 0.5: with
// 4 texels across, u = 0.25 gives x = 0.5, midway between texels 0 and 1. Beyond the border the
// outermost texel repeats.
Channels sample(const Bitmap& bitmap, float u, float v) {
    const auto width = static_cast<float>(bitmap.width);
    const auto height = static_cast<float>(bitmap.height);
    // In this order the bounds also catch a coordinate that is not a number.
    const float x = std::min(width - 1, std::max(0.f, u * width - 0.5f));
    const float y = std::min(height - 1, std::max(0.f, v * height - 0.5f));
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, bitmap.width - 1);
    const auto row = [&](int at) {
        const Channels first = channelsOf(bitmap.at(left, at));
        return first + (channelsOf(bitmap.at(right, at)) - first) * (x - static_cast<float>(left));
    };
    const Channels upper = row(top);
    return upper + (row(std::min(top + 1, bitmap.height - 1)) - upper) * (y - static_cast<float>(top));
}

/// The line through two corners, as a function of a pixel's centre that is positive inside the triangle.
class Edge {
public:
    Edge(Point from, Point to) : x_(fixed(from.x)), y_(fixed(from.y)), dx_(fixed(to.x) - x_), dy_(fixed(to.y) - y_) {}

    // Twice the area between the edge and the point, in 1/65536 of a square pixel. Whole numbers
    // keep it exact, so the same edge walked in the opposite direction gives exactly the negated
    // value.
    std::int64_t at(Point point) const { return dx_ * (fixed(point.y) - y_) - dy_ * (fixed(point.x) - x_); }
    std::int64_t atPixel(int x, int y) const {
        return dx_ * (y * kSubpixels + kSubpixels / 2 - y_) - dy_ * (x * kSubpixels + kSubpixels / 2 - x_);
    }
    /// A pixel exactly on an edge belongs to the triangle whose top or left edge that is.
    std::int64_t threshold() const { return dy_ < 0 || (dy_ == 0 && dx_ > 0) ? 0 : 1; }

private:
    static std::int64_t fixed(float pixels) { return std::llround(static_cast<double>(pixels) * kSubpixels); }

    std::int64_t x_, y_, dx_, dy_;
};

struct Brush {
    const Bitmap* texture;  // None for plain colour.
    Blend blend;
    PixelBox clip;
};

void fillTriangle(Vertex a, Vertex b, Vertex c, const Brush& brush, Bitmap& target) {
    // Puts the corners in the order that makes the edge functions positive inside, whichever way
    // the triangle was turned.
    if (Edge(a.position, b.position).at(c.position) < 0) std::swap(b, c);
    const Edge facingA(b.position, c.position), facingB(c.position, a.position), facingC(a.position, b.position);
    const std::int64_t area = facingC.at(c.position);
    // A triangle without area covers no pixel, and `perArea` would divide by zero.
    if (area == 0) return;

    const auto [minX, maxX] = std::minmax({a.position.x, b.position.x, c.position.x});
    const auto [minY, maxY] = std::minmax({a.position.y, b.position.y, c.position.y});
    const int left = std::max(brush.clip.left, static_cast<int>(minX));
    const int right = std::min(brush.clip.right, static_cast<int>(maxX) + 1);
    const int bottom = std::min(brush.clip.bottom, static_cast<int>(maxY) + 1);
    const float perArea = 1 / static_cast<float>(area);
    const Channels tintA = channelsOf(a.colour), toTintB = channelsOf(b.colour) - tintA,
                   toTintC = channelsOf(c.colour) - tintA;

    for (int y = std::max(brush.clip.top, static_cast<int>(minY)); y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // An edge function is 0 along its edge and equals `area` at the opposite corner, so
            // divided by `area` it is that corner's weight.
            const std::int64_t nearB = facingB.atPixel(x, y);
            const std::int64_t nearC = facingC.atPixel(x, y);
            if (nearB < facingB.threshold() || nearC < facingC.threshold()) continue;
            // The three edge functions add up to `area` exactly, so the third needs no evaluation.
            if (area - nearB - nearC < facingA.threshold()) continue;

            const float shareB = static_cast<float>(nearB) * perArea;
            const float shareC = static_cast<float>(nearC) * perArea;
            Channels colour = tintA + toTintB * shareB + toTintC * shareC;
            if (brush.texture) {
                const Point uv = a.uv + (b.uv - a.uv) * shareB + (c.uv - a.uv) * shareC;
                colour *= sample(*brush.texture, uv.x, uv.y) * (1 / 255.f);
            }
            // Colours are premultiplied. White at alpha 128 over a channel of 100 keeps 0.498 of
            // it: 128 + 49.8 is stored as 178. Additive light keeps all of the pixel and leaves
            // its alpha alone.
            const float kept = brush.blend == Blend::Additive ? 1 : 1 - colour[3] * (1 / 255.f);
            if (brush.blend == Blend::Additive) colour[3] = 0;
            Colour& pixel = target.at(x, y);
            pixel = colourOf(colour + channelsOf(pixel) * kept);
        }
    }
}

}  // namespace

void paint(const DrawList& list, const Rect& area, Bitmap& target) {
    const Projection projection(area, {0, 0, target.width, target.height});
    // A texture that several batches show at one resolution is rasterised once per call.
    std::map<std::pair<const Texture*, float>, Raster> rasters;
    std::vector<Quad> quads;
    for (const DrawList::Batch& batch : list.batches) {
        projection.collect(list, batch, quads);
        if (quads.empty()) continue;
        Brush brush{nullptr, batch.blend, projection.clipOf(batch)};
        // The cast is unchecked: every texture in the list must be a `RasterTexture`.
        if (const auto* texture = static_cast<const RasterTexture*>(batch.texture.get())) {
            const float resolution = texture->resolutionFor(shownScale(quads, texture->size()));
            const auto [entry, isNew] = rasters.try_emplace({texture, resolution});
            if (isNew) entry->second = texture->rasterise(resolution);
            // The empty raster stays in the map, so later batches do not try the same one again.
            if (entry->second.bitmap.empty()) continue;
            brush.texture = &entry->second.bitmap;
            // Must follow `shownScale`, which needs the positions and texture coordinates as the
            // draw list gave them.
            for (Quad& quad : quads) fitToCoverage(quad, entry->second.coverage, texture->size());
        }
        for (const Quad& quad : quads) {
            for (std::size_t first = 0; first < kQuadTriangles.size(); first += 3) {
                fillTriangle(quad[kQuadTriangles[first]], quad[kQuadTriangles[first + 1]],
                             quad[kQuadTriangles[first + 2]], brush, target);
            }
        }
    }
}

}  // namespace engine
