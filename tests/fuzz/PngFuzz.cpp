// PNG files, which come from the download server.
#include "engine/backends/raster/Bitmap.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Bitmap bitmap = engine::decodePng(fuzz::text(data, size));
    if (bitmap.empty()) return 0;
    fuzz::expect(bitmap.width > 0 && bitmap.width <= engine::Bitmap::kLargestSide, "the width is sane");
    fuzz::expect(bitmap.height > 0 && bitmap.height <= engine::Bitmap::kLargestSide, "the height is sane");
    fuzz::expect(bitmap.pixels.size() == static_cast<std::size_t>(bitmap.width) * bitmap.height,
                 "every pixel is there");
    (void)bitmap.halved();
    return 0;
}
