// What the scene needs of a backend: textures, text, and drawing a list of triangles.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// A picture whose size is known at once. Its pixels are decoded when first drawn, and again after a lost context.
class Texture {
public:
    virtual ~Texture() = default;
    /// In points.
    virtual Size size() const = 0;
    /// Where a text's lines lie, in points from the top left; all of any other texture.
    virtual Rect textArea() const { return {{}, size()}; }
};

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };
enum class Blend { Normal, Additive };

struct TextStyle {
    std::string font = "Arial";
    float size = 20;
    /// Width 0 means no wrapping; height 0 means as high as needed.
    Size box;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// Above 0, the text's glyphs widened by this many points on every side: a halo to draw beneath them.
    float halo = 0;
};

struct Vertex {
    Point position;  // In world points.
    Colour colour;
    Point uv;  // 0 to 1, from the texture's top left.

    bool operator==(const Vertex&) const = default;
};

/// One frame's drawing. Neighbouring quads with the same texture, blending and clip share a batch.
struct DrawList {
    struct Batch {
        std::shared_ptr<Texture> texture;  // None for plain colour.
        Blend blend = Blend::Normal;
        std::optional<Rect> clip;
        int firstQuad = 0;
        int quads = 0;
    };

    /// Four a quad: bottom left, bottom right, top left, top right. Mirrored quads are drawn too.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Null when the file is missing, damaged or huge.
    virtual std::shared_ptr<Texture> loadTexture(const std::string& path) = 0;
    /// White text, measured at once and rasterised at the output's resolution when drawn. Its size is the style's box
    /// where that is given.
    virtual std::shared_ptr<Texture> makeText(std::string_view text, const TextStyle& style) = 0;

    /// Decodes a picture that is about to be shown, so that the frame which first draws it need not wait for it.
    virtual void prepare(const std::shared_ptr<Texture>& /*picture*/) {}
    /// Shows the world rectangle `visible` on the whole output.
    virtual void present(const DrawList& list, const Rect& visible) = 0;
    /// Draws the world rectangle `area` into a PNG file of `pixels`, on a transparent ground.
    virtual bool savePng(const DrawList& list, const Rect& area, Size pixels, const std::string& path) = 0;

    /// After a lost graphics context: forgets the cached state and uploads every texture anew.
    virtual void restoreContext() = 0;
    /// The bytes that live textures take when decoded.
    virtual std::size_t textureBytes() const = 0;
};

}  // namespace engine
