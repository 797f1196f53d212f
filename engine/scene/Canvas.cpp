/*
 * Turns rectangles and quads in a node's local space into world-space vertices, batched by
 * texture, blend mode and clip. Both fill and picture end in quad, which applies the pen's
 * transform, colour and inherited opacity and then appends to the draw list that the constructor
 * has emptied. The pen is shared state: whatever it holds at the time of a call decides how that
 * quad looks.
 */
#include "engine/scene/Canvas.h"

#include <algorithm>

namespace engine {

Canvas::Canvas(DrawList& list, const Rect& area) : list_(list), area_(area) {
    list_.vertices.clear();
    list_.batches.clear();
}

bool Canvas::clipTo(const Rect& local) {
    const Rect inner = pen_.toWorld.apply(local);
    const Rect outer = pen_.clip.value_or(area_);
    const float left = std::max(inner.left(), outer.left());
    const float bottom = std::max(inner.bottom(), outer.bottom());
    // The new clip is the overlap of both rectangles. If they lie apart, its size turns negative:
    // a clip from 0 to 100 narrowed to 150..200 gets the left edge 150 and the width -50, and the
    // result is false.
    pen_.clip =
        Rect(left, bottom, std::min(inner.right(), outer.right()) - left, std::min(inner.top(), outer.top()) - bottom);
    return pen_.clip->width() > 0 && pen_.clip->height() > 0;
}

void Canvas::fill(const Rect& target) { picture(nullptr, target); }

void Canvas::picture(const std::shared_ptr<Texture>& texture, const Rect& target, const Rect& uv, Blend blend) {
    if (target.width() <= 0 || target.height() <= 0) return;
    quad(texture, {target.origin, target.at(1, 0), target.at(0, 1), target.at(1, 1)}, uv, {}, blend);
}

void Canvas::quad(const std::shared_ptr<Texture>& texture, const Corners& corners, const Rect& uv, Colour tint,
                  Blend blend) {
    Colour colour = modulate(pen_.colour, tint);
    // Whole-number arithmetic rounds down: alpha 200 under an inherited 128 becomes 100.
    colour.a = static_cast<std::uint8_t>(colour.a * pen_.inheritedOpacity / 255);
    if (colour.a == 0) return;
    Corners world;
    std::ranges::transform(corners, world.begin(), [this](Point corner) { return pen_.toWorld.apply(corner); });
    if (!isInSight(world)) return;

    auto& batches = list_.batches;
    // Only the last batch is compared, which keeps the painting order: textures A, B, A give three
    // batches.
    if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend ||
        batches.back().clip != pen_.clip) {
        batches.push_back({texture, blend, pen_.clip, static_cast<int>(list_.vertices.size() / corners.size()), 0});
    }
    ++batches.back().quads;
    // A texture's rows run downwards.
    list_.vertices.insert(list_.vertices.end(), {{world[0], colour, uv.at(0, 1)},
                                                 {world[1], colour, uv.at(1, 1)},
                                                 {world[2], colour, uv.at(0, 0)},
                                                 {world[3], colour, uv.at(1, 0)}});
}

bool Canvas::isInSight(const Corners& world) const {
    // Tests the box around the corners, so a turned quad may be kept although only its box
    // overlaps the clip. Merely touching an edge does not count.
    const Rect& sight = pen_.clip ? *pen_.clip : area_;
    const auto [left, right] = std::minmax({world[0].x, world[1].x, world[2].x, world[3].x});
    const auto [bottom, top] = std::minmax({world[0].y, world[1].y, world[2].y, world[3].y});
    return right > sight.left() && left < sight.right() && top > sight.bottom() && bottom < sight.top();
}

}  // namespace engine
