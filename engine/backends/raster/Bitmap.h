// Pixels in memory, and their PNG files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

Colour premultiplied(Colour straight);
Colour straight(Colour premultiplied);

/// Rows from the top. Colours are premultiplied by their alpha, so that filtering leaves no dark fringes.
struct Bitmap {
    static constexpr int kLargestSide = 8192;

    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height);

    bool empty() const { return pixels.empty(); }
    Colour& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Colour& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    Bitmap halved() const;
    /// The pixels with the premultiplication undone.
    std::vector<Colour> straightPixels() const;

    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;
};

/// Reads only the file's two ends. Nothing when it is missing, not a PNG, cut short or huge.
std::optional<Size> readPngSize(const std::string& path);
/// Empty when the file is missing, damaged or huge.
Bitmap readPng(const std::string& path);
/// The same, from the file's bytes.
Bitmap decodePng(std::string_view bytes);
bool writePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
