/*
 * Makes textures that hold only what they need to be rasterised later, and paints draw lists into
 * PNG files. Fonts and the byte tally are shared with the textures, so they stay alive for a
 * texture that outlives the renderer.
 */
#include "engine/backends/raster/RasterRenderer.h"

#include "engine/backends/raster/Painter.h"
#include "engine/backends/raster/RasterTexture.h"

namespace engine {

RasterRenderer::RasterRenderer() : fonts_(std::make_shared<Fonts>()), textureBytes_(std::make_shared<std::size_t>(0)) {}

std::shared_ptr<Texture> RasterRenderer::loadTexture(const std::string& path) {
    const std::optional<Size> size = readPngSize(path);
    return size ? std::make_shared<PictureTexture>(path, *size, textureBytes_) : nullptr;
}

std::shared_ptr<Texture> RasterRenderer::makeText(std::string_view text, const TextStyle& style) {
    return std::make_shared<TextTexture>(TextLayout(*fonts_, text, style), style.halo, fonts_, textureBytes_);
}

bool RasterRenderer::savePng(const DrawList& list, const Rect& area, Size pixels, const std::string& path) {
    // A side that is not a number fails these comparisons too, so the rounding below gets values
    // within the bitmap's limits.
    const auto isSane = [](float side) { return side >= 1 && side <= Bitmap::kLargestSide; };
    if (!isSane(pixels.width) || !isSane(pixels.height)) return false;
    Bitmap bitmap(static_cast<int>(std::lround(pixels.width)), static_cast<int>(std::lround(pixels.height)));
    paint(list, area, bitmap);
    return writePng(bitmap, path);
}

}  // namespace engine
