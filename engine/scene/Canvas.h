// What nodes draw on: it turns their quads into a batched draw list and drops those that cannot be seen.
#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/scene/Renderer.h"

namespace engine {

class Canvas {
public:
    /// How the node being visited draws. `Node::visit` changes it on the way down and puts it back on the way up.
    struct Pen {
        Transform toWorld;
        Colour colour;
        /// What cascading ancestors leave of the opacity, from 0 to 255.
        int inheritedOpacity = 255;
        std::optional<Rect> clip;
    };

    /// Bottom left, bottom right, top left, top right.
    using Corners = std::array<Point, 4>;

    /// Empties `list`. Only what touches `area` is put into it.
    Canvas(DrawList& list, const Rect& area);

    Pen& pen() { return pen_; }
    /// Narrows the clip to a local rectangle. False when nothing is left of it.
    bool clipTo(const Rect& local);

    /// A local rectangle in the pen's colour.
    void fill(const Rect& target);
    /// Shows the part `uv` of a texture, counted from its top left as fractions. A negative size mirrors.
    void picture(const std::shared_ptr<Texture>& texture, const Rect& target, const Rect& uv = {0, 0, 1, 1},
                 Blend blend = Blend::Normal);
    /// Any four local corners, in `tint` on top of the pen's colour.
    void quad(const std::shared_ptr<Texture>& texture, const Corners& corners, const Rect& uv, Colour tint,
              Blend blend);

private:
    bool isInSight(const Corners& world) const;

    DrawList& list_;
    Rect area_;
    Pen pen_;
};

/// Multiplies two colours channel by channel.
constexpr Colour modulate(Colour first, Colour second) {
    const auto channel = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {channel(first.r, second.r), channel(first.g, second.g), channel(first.b, second.b),
            channel(first.a, second.a)};
}

/// The colour that lies `share` of the way between two others.
inline Colour mix(Colour from, Colour to, float share) {
    const auto channel = [share](float a, float b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace engine
