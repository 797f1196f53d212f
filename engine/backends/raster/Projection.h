// Carries a draw list's quads from world points to an output's pixels (y down).
#pragma once

#include <array>

#include "engine/backends/raster/RasterTexture.h"
#include "engine/scene/Renderer.h"

namespace engine {

/// In a draw list's order: bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

/// The corners of the two triangles that make a quad.
constexpr std::array<int, 6> kQuadTriangles = {0, 1, 2, 2, 1, 3};

/// Whole pixels; `right` and `bottom` lie outside.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
};

class Projection {
public:
    /// Shows the world rectangle `area` on `viewport`.
    Projection(const Rect& area, PixelBox viewport);

    /// Pixels a world point.
    float scale() const { return scaleX_; }
    Point toPixel(Point world) const;
    Point toWorld(Point pixel) const;
    /// The pixels that a batch may touch.
    PixelBox clipOf(const DrawList::Batch& batch) const;
    /// Those of a batch's quads that can be seen, in pixels and with premultiplied colours.
    void collect(const DrawList& list, const DrawList::Batch& batch, std::vector<Quad>& quads) const;

private:
    Rect area_;
    PixelBox viewport_;
    float scaleX_;
    float scaleY_;
};

/// On how many pixels one point of the texture is shown, where it is largest.
float shownScale(const std::vector<Quad>& quads, Size texture);
/// Whether each pixel of the quad shows one whole pixel of a texture of `pixels`, unscaled and unturned: then sampling
/// the nearest texel draws what filtering would, for less work.
bool showsTexelsOnPixels(const Quad& quad, Size pixels);
/// Fits a text's quad to its ink, and to the pixel grid where that makes it crisp. A picture's quad stays as it is.
void fitToCoverage(Quad& quad, const Coverage& coverage, Size texture);

}  // namespace engine
