// PNG files, which come from the download server.
#include <zlib.h>

#include "engine/backends/raster/Bitmap.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

constexpr std::size_t kSignatureLength = 8;
/// Length and type before a chunk's data, its check after.
constexpr std::size_t kHeadLength = 8;
constexpr std::size_t kCheckLength = 4;

// Each byte is widened before its shift, since a plain byte would become a signed int and 0x80 <<
// 24 does not fit one. Bytes 0, 0, 1, 2 give 258.
std::uint32_t bigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// Mended checks let a mutation reach past the chunk it spoilt, deep into the decoder.
void mendChecks(std::uint8_t* data, std::size_t size) {
    for (std::size_t at = kSignatureLength; at + kHeadLength + kCheckLength <= size;) {
        const std::size_t length = bigEndian(data + at);
        // The loop condition keeps this subtraction from wrapping below zero. A length that
        // reaches past the end stops the mending, as no later chunk can be located.
        if (length > size - at - kHeadLength - kCheckLength) return;
        // The check covers the type and the data but not the length field, hence the start at 4
        // and the 4 bytes more.
        const auto check = static_cast<std::uint32_t>(crc32(0, data + at + 4, static_cast<uInt>(length + 4)));
        std::uint8_t* end = data + at + kHeadLength + length;
        for (int i = 0; i < 4; ++i) end[i] = static_cast<std::uint8_t>(check >> (24 - 8 * i));
        // Even an empty chunk moves on by 12 bytes, so the loop ends.
        at += kHeadLength + length + kCheckLength;
    }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned int) {
    size = LLVMFuzzerMutate(data, size, room);
    // Overwrites bytes in place, so the size stays within room.
    mendChecks(data, size);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Bitmap bitmap = engine::decodePng(fuzz::text(data, size));
    if (bitmap.empty()) return 0;
    fuzz::expect(bitmap.width > 0 && bitmap.width <= engine::Bitmap::kLargestSide, "the width is sane");
    fuzz::expect(bitmap.height > 0 && bitmap.height <= engine::Bitmap::kLargestSide, "the height is sane");
    // Widened before multiplying, so that the product is not worked out in int.
    fuzz::expect(bitmap.pixels.size() == static_cast<std::size_t>(bitmap.width) * bitmap.height,
                 "every pixel is there");
    (void)bitmap.halved();
    return 0;
}
