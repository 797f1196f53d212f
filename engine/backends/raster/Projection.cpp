/*
 * Maps between world points, where y grows upwards, and output pixels, where it grows downwards,
 * and prepares quads for filling. A batch's clip is first cut down to the viewport, and its quads
 * are then converted and dropped if they cannot show. The remaining functions work on the
 * converted quads: they find the scale at which a texture appears and align text with the pixel
 * grid. These rely on the quads' fixed corner order.
 */
#include "engine/backends/raster/Projection.h"

#include <algorithm>

namespace engine {
namespace {

enum Corner { BottomLeft, BottomRight, TopLeft, TopRight };

/// A quad that reaches further than this from the output is the result of a mistake.
constexpr float kFarthestPixel = 1e6f;
/// A text at its own resolution spans its pixels to within this.
constexpr float kGridTolerance = 0.3f;
/// So far off a whole pixel, a filtered texel differs from the nearest by less than a step of colour.
constexpr float kTexelTolerance = 0.002f;

// Comparisons with a coordinate that is not a number are false, so such a quad is rejected too.
bool isSane(Point pixel) { return std::abs(pixel.x) < kFarthestPixel && std::abs(pixel.y) < kFarthestPixel; }

// Drops a quad only if all its corners lie beyond the same side of the clip. One that passes a
// corner of the clip diagonally may be kept without showing, which costs time but no wrong pixels.
bool canBeSeen(const Quad& quad, PixelBox clip, float margin) {
    const auto all = [&](auto test) { return std::ranges::all_of(quad, test, &Vertex::position); };
    const auto shows = [](const Vertex& vertex) { return vertex.colour.a > 0; };
    return all(isSane) && std::ranges::any_of(quad, shows) &&
           !all([&](Point p) { return p.x + margin < static_cast<float>(clip.left); }) &&
           !all([&](Point p) { return p.x - margin > static_cast<float>(clip.right); }) &&
           !all([&](Point p) { return p.y + margin < static_cast<float>(clip.top); }) &&
           !all([&](Point p) { return p.y - margin > static_cast<float>(clip.bottom); });
}

// The negated test sends a value that is not a number to `low`. Capping before rounding keeps
// `lround` within range: between 0 and 100, 10.4 gives 10 and 5000 gives 100.
int nearestWithin(float value, int low, int high) {
    if (!(value > static_cast<float>(low))) return low;
    return static_cast<int>(std::lround(std::min(value, static_cast<float>(high))));
}

Point mix(Point from, Point to, float share) { return from + (to - from) * share; }

}  // namespace

// `area` must have a width and height other than zero, as both are divisors. An area 10 points
// wide on 800 pixels gives 80 pixels a point.
Projection::Projection(const Rect& area, PixelBox viewport)
    : area_(area),
      viewport_(viewport),
      scaleX_(static_cast<float>(viewport.width()) / area.width()),
      scaleY_(static_cast<float>(viewport.height()) / area.height()) {}

Point Projection::toPixel(Point world) const {
    return Point(viewport_.left, viewport_.top) +
           Point((world.x - area_.left()) * scaleX_, (area_.top() - world.y) * scaleY_);
}

Point Projection::toWorld(Point pixel) const {
    const Point inside = pixel - Point(viewport_.left, viewport_.top);
    return {area_.left() + inside.x / scaleX_, area_.top() - inside.y / scaleY_};
}

// A clip wholly outside the viewport has two opposite sides pulled to the same border, so the box
// comes out empty.
PixelBox Projection::clipOf(const DrawList::Batch& batch) const {
    if (!batch.clip) return viewport_;
    // The clip's upper edge in the world is its smaller row in pixels, hence `at(0, 1)` for the
    // top left.
    const Point first = toPixel(batch.clip->at(0, 1));
    const Point last = toPixel(batch.clip->at(1, 0));
    const auto column = [&](float x) { return nearestWithin(x, viewport_.left, viewport_.right); };
    const auto row = [&](float y) { return nearestWithin(y, viewport_.top, viewport_.bottom); };
    return {column(first.x), row(first.y), column(last.x), row(last.y)};
}

void Projection::collect(const DrawList& list, const DrawList::Batch& batch, std::vector<Quad>& quads) const {
    constexpr float kOverhang = 16;  // Points that a text's ink may stick out of its quad.
    quads.clear();
    const PixelBox clip = clipOf(batch);
    if (clip.empty()) return;
    for (int index = batch.firstQuad; index < batch.firstQuad + batch.quads; ++index) {
        Quad quad;
        for (std::size_t corner = 0; corner < quad.size(); ++corner) {
            const Vertex& vertex = list.vertices[index * quad.size() + corner];
            quad[corner] = {toPixel(vertex.position), premultiplied(vertex.colour), vertex.uv};
        }
        // The quad is still the text's box here, while its ink may reach further. At 2 pixels a
        // point the margin is 32 pixels.
        if (canBeSeen(quad, clip, kOverhang * scale())) quads.push_back(quad);
    }
}

// Compares two sides of each quad with the stretch of texture they show, so cropped and turned
// quads count correctly. Half of a 100 point wide texture over 200 pixels gives 200 / 50 = 4. The
// result is 0 when no side spans any texture.
float shownScale(const std::vector<Quad>& quads, Size texture) {
    float largest = 0;
    for (const Quad& quad : quads) {
        for (const Corner corner : {BottomRight, TopLeft}) {
            const Point span = quad[corner].uv - quad[BottomLeft].uv;
            const float points = Point(span.x * texture.width, span.y * texture.height).length();
            const float pixels = (quad[corner].position - quad[BottomLeft].position).length();
            if (points > 0) largest = std::max(largest, pixels / points);
        }
    }
    return largest;
}

bool showsTexelsOnPixels(const Quad& quad, Size pixels) {
    const auto near = [](float a, float b) { return std::abs(a - b) < kTexelTolerance; };
    const auto whole = [&](float value) { return near(value, std::round(value)); };
    // Where the texture's top left corner would lie on the output.
    const Vertex& first = quad[BottomLeft];
    const Point origin(first.position.x - first.uv.x * pixels.width, first.position.y - first.uv.y * pixels.height);
    // All corners must agree with one origin, which rules out scaling, turning and mirroring. With
    // 200 pixels across, u = 0.25 at x = 150 puts the origin at 100, so u = 0.75 has to lie at
    // 200.
    return whole(origin.x) && whole(origin.y) && std::ranges::all_of(quad, [&](const Vertex& vertex) {
               return near(vertex.position.x, origin.x + vertex.uv.x * pixels.width) &&
                      near(vertex.position.y, origin.y + vertex.uv.y * pixels.height);
           });
}

void fitToCoverage(Quad& quad, const Coverage& coverage, Size texture) {
    if (!coverage.ink) return;
    // `place` overwrites corners one by one while it still needs all the old ones.
    const Quad box = quad;
    const auto place = [&](Corner corner, Point uv) {
        const Point at = coverage.ink->at(uv.x, uv.y);
        // Shares outside 0 to 1 extrapolate. Ink from -0.1 to 1.1 of a box between x = 100 and 200
        // runs from 90 to 210. The quad is taken to show the whole text box.
        quad[corner].position = mix(mix(box[TopLeft].position, box[TopRight].position, at.x),
                                    mix(box[BottomLeft].position, box[BottomRight].position, at.x), at.y);
        quad[corner].uv = uv;
    };
    place(BottomLeft, {0, 1});
    place(BottomRight, {1, 1});
    place(TopLeft, {0, 0});
    place(TopRight, {1, 0});

    const Point start = quad[TopLeft].position;
    // This is the bitmap's size again; rounding removes the error of the division that made the
    // shares.
    const Size pixels(std::round(coverage.ink->width() * texture.width * coverage.resolution),
                      std::round(coverage.ink->height() * texture.height * coverage.resolution));
    // An output's two scales differ by up to a pixel over its whole size.
    const float tolerance = kGridTolerance + std::max(pixels.width, pixels.height) / 400;
    const auto onGrid = [&](const Vertex& vertex) {
        return (vertex.position - start - pixels.at(vertex.uv.x, vertex.uv.y)).length() < tolerance;
    };
    // Turned or rescaled text stays between pixels and is left to filtering.
    if (!std::ranges::all_of(quad, onGrid)) return;
    for (Vertex& vertex : quad) {
        // A whole start plus a whole size puts texel centres on pixel centres, so filtering
        // returns the texels unblended. A start at 10.3 moves to 10.
        vertex.position = Point(std::round(start.x), std::round(start.y)) + pixels.at(vertex.uv.x, vertex.uv.y);
    }
}

}  // namespace engine
