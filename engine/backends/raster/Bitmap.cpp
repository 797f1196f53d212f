/*
 * Converts between PNG files, whose alpha is straight, and bitmaps in memory, whose colours are
 * premultiplied, with the help of libpng. readPng() loads the bytes and leaves the rest to
 * decodePng(), which premultiplies; writePng() undoes that on a copy before it encodes.
 * readPngSize() is a shortcut that decodes no pixels. Failures come back as an empty bitmap, an
 * empty optional or false.
 */
#include "engine/backends/raster/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

#include "engine/core/Files.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the full length; a plain char pointer would end at the first zero byte. In a
// PNG the width and height follow directly after the IHDR name.
constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto kPngEnd = "IEND\xae\x42\x60\x82"sv;

static_assert(sizeof(Colour) == 4, "pixels are handed to libraries as RGBA bytes");

bool isSaneSide(png_uint_32 side) { return side > 0 && side <= Bitmap::kLargestSide; }

png_image emptyImage() {
    png_image image{};
    // libpng refuses a png_image whose version is not set.
    image.version = PNG_IMAGE_VERSION;
    return image;
}

}  // namespace

Colour premultiplied(Colour colour) {
    // Adding 127 rounds to the nearest: 3 at alpha 128 gives (384 + 127) / 255 = 2, where plain
    // division would give 1.
    const auto times = [&](int channel) { return static_cast<std::uint8_t>((channel * colour.a + 127) / 255); };
    return {times(colour.r), times(colour.g), times(colour.b), colour.a};
}

Colour straight(Colour colour) {
    // Light that was added over a transparent ground is brighter than its alpha.
    const std::uint8_t alpha = std::max({colour.r, colour.g, colour.b, colour.a});
    if (alpha == 0 || alpha == 255) return {colour.r, colour.g, colour.b, alpha};
    // As alpha is the largest of the four, no result exceeds 255. Red 100 and green 50 at alpha 60
    // count as alpha 100 and give 255 and 128.
    const auto over = [&](int channel) { return static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha); };
    return {over(colour.r), over(colour.g), over(colour.b), alpha};
}

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, Colour{0, 0, 0, 0}) {}

Bitmap Bitmap::halved() const {
    // Rounds up, so a side of 1 stays 1 and an odd last row or column is not lost.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            // At an odd edge the last column counts twice: of 5 columns, the third of the half
            // reads column 4 for both left and right.
            const int right = std::min(2 * x + 1, width - 1);
            const auto mean = [&](std::uint8_t Colour::*channel) {
                const int sum = at(2 * x, 2 * y).*channel + at(right, 2 * y).*channel + at(2 * x, below).*channel +
                                at(right, below).*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.at(x, y) = {mean(&Colour::r), mean(&Colour::g), mean(&Colour::b), mean(&Colour::a)};
        }
    }
    return half;
}

std::vector<Colour> Bitmap::straightPixels() const {
    std::vector<Colour> result = pixels;
    for (Colour& pixel : result) pixel = straight(pixel);
    return result;
}

std::optional<Size> readPngSize(const std::string& path) {
    const auto close = [](std::FILE* file) { std::fclose(file); };
    // A failed open leaves the pointer null, for which the deleter is not called.
    const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "rb"), close);
    std::array<char, kPngStart.size() + 8> start{};
    std::array<char, kPngEnd.size()> end{};
    // Asking for one block of the full size makes a file that is too short fail instead of filling
    // the array in part.
    if (!file || std::fread(start.data(), start.size(), 1, file.get()) != 1 ||
        std::fseek(file.get(), -static_cast<long>(end.size()), SEEK_END) != 0 ||
        std::fread(end.data(), end.size(), 1, file.get()) != 1) {
        return std::nullopt;
    }
    if (std::string_view(start.data(), kPngStart.size()) != kPngStart) return std::nullopt;
    // A file that was cut short lacks this end, which shows without reading what lies between.
    if (std::string_view(end.data(), end.size()) != kPngEnd) return std::nullopt;

    const auto* numbers = reinterpret_cast<png_const_bytep>(start.data() + kPngStart.size());
    const png_uint_32 width = png_get_uint_32(numbers);
    const png_uint_32 height = png_get_uint_32(numbers + 4);
    if (!isSaneSide(width) || !isSaneSide(height)) return std::nullopt;
    return Size(width, height);
}

Bitmap readPng(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    // A missing file yields no bytes, which decodePng() answers with an empty bitmap.
    bytes << file.rdbuf();
    return decodePng(bytes.view());
}

Bitmap decodePng(std::string_view bytes) {
    png_image image = emptyImage();
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    // Checked before the bitmap is allocated, so that a header with huge sides cannot claim the
    // memory. Leaving before the read is finished means freeing the image by hand.
    if (!isSaneSide(image.width) || !isSaneSide(image.height)) {
        png_image_free(&image);
        return {};
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // Frees the image itself, on failure too. A row stride of 0 means rows without gaps, as Bitmap
    // stores them.
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return {};
    for (Colour& pixel : bitmap.pixels) pixel = premultiplied(pixel);
    return bitmap;
}

bool writePng(const Bitmap& bitmap, const std::string& path) {
    if (bitmap.empty()) return false;
    png_image image = emptyImage();
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; the write replaces it with the size really used, to which the
    // bytes are cut below.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    // The temporary vector of straight pixels lives until the call returns, so its pointer holds
    // for the whole write.
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.straightPixels().data(), 0, nullptr)) {
        return false;
    }
    bytes.resize(size);
    return files::write(path, bytes);
}

}  // namespace engine
