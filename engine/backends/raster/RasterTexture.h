// The textures of every backend: pictures and texts that turn into pixels only when they are drawn.
#pragma once

#include <memory>
#include <string>

#include "engine/backends/raster/Bitmap.h"
#include "engine/backends/raster/TextLayout.h"
#include "engine/scene/Renderer.h"

namespace engine {

/// Where a texture's pixels lie.
struct Coverage {
    /// Pixels a point.
    float resolution = 1;
    /// For a text, the part of its box that the pixels cover, in texture coordinates; ink may stick out of the box.
    std::optional<Rect> ink;
};

struct Raster {
    Bitmap bitmap;  // Empty when there is nothing to draw.
    Coverage coverage;
};

class RasterTexture : public Texture {
public:
    /// `tally` counts the decoded bytes of the textures that live.
    RasterTexture(Size size, std::shared_ptr<std::size_t> tally);
    ~RasterTexture() override;
    RasterTexture(const RasterTexture&) = delete;
    RasterTexture& operator=(const RasterTexture&) = delete;

    Size size() const override { return size_; }
    /// The resolution that looks best when one point of the texture is shown on `shown` pixels.
    virtual float resolutionFor(float shown) const = 0;
    virtual Raster rasterise(float resolution) const = 0;

private:
    std::size_t decodedBytes() const;

    Size size_;
    std::shared_ptr<std::size_t> tally_;
};

class PictureTexture : public RasterTexture {
public:
    PictureTexture(std::string path, Size size, std::shared_ptr<std::size_t> tally);

    /// Full size, or halved for a picture shown so small that linear filtering would skip pixels.
    float resolutionFor(float shown) const override;
    Raster rasterise(float resolution) const override;

private:
    std::string path_;
};

class TextTexture : public RasterTexture {
public:
    /// A `halo` above 0 widens the glyphs by that many points.
    TextTexture(TextLayout layout, float halo, std::shared_ptr<Fonts> fonts, std::shared_ptr<std::size_t> tally);

    Rect textArea() const override { return layout_.area; }
    float resolutionFor(float shown) const override;
    Raster rasterise(float resolution) const override;

private:
    /// Around all glyphs, in points from the box's top left.
    Rect inkBounds() const;

    TextLayout layout_;
    float halo_;
    std::shared_ptr<Fonts> fonts_;  // They own the layout's glyphs.
};

}  // namespace engine
