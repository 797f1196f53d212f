/*
 * Computes a plate pixel by pixel from each pixel's depth inside a rounded rectangle, which
 * decides between nothing, rim and face.
 */
#include "host/desktop/Plate.h"

#include <algorithm>

namespace host {
namespace {

using namespace engine;

constexpr Colour kRimTop{255, 226, 150};
constexpr Colour kRimBottom{140, 92, 22};
constexpr float kHighestResolution = 3;

Colour mix(Colour from, Colour to, float share) {
    share = std::clamp(share, 0.f, 1.f);
    const auto channel = [&](float a, float b) { return static_cast<std::uint8_t>(std::lround(a + (b - a) * share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// How far a point lies inside a rounded rectangle; negative outside.
float depthInside(Point point, Size size, float radius) {
    const Point fromCentre = point - size.centre();
    const float x = std::abs(fromCentre.x) - size.width / 2 + radius;
    const float y = std::abs(fromCentre.y) - size.height / 2 + radius;
    return radius - Point(std::max(x, 0.f), std::max(y, 0.f)).length() - std::min(std::max(x, y), 0.f);
}

}  // namespace

Plate::Plate(Size size, Look look) : RasterTexture(size, std::make_shared<std::size_t>(0)), look_(look) {}

// Whole steps from 1 to 3 that go up early: 1.2 gives 1, but 1.3 gives 2.
float Plate::resolutionFor(float shown) const { return std::clamp(std::round(shown + 0.25f), 1.f, kHighestResolution); }

Raster Plate::rasterise(float resolution) const {
    const Size pixels = size() * resolution;
    Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    for (int y = 0; y < bitmap.height; ++y) {
        const float down = static_cast<float>(y) / pixels.height;
        const Colour rim = mix(kRimTop, kRimBottom, down);
        const Colour face = mix(look_.top, look_.bottom, down);
        for (int x = 0; x < bitmap.width; ++x) {
            // Measured at the pixel's centre. The half makes the edge a blend one pixel wide, with
            // a pixel centred on the outline half covered.
            const float depth = depthInside({x + 0.5, y + 0.5}, pixels, look_.radius * resolution) + 0.5f;
            bitmap.at(x, y) = mix({0, 0, 0, 0}, mix(rim, face, depth - look_.rim * resolution), depth);
        }
    }
    return {std::move(bitmap), {resolution}};
}

}  // namespace host
