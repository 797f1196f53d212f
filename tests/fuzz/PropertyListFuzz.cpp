// Property lists: the downloaded file list and the particle and language lists.
#include "engine/core/PropertyList.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Json parsed = engine::parsePropertyList(fuzz::text(data, size));
    if (parsed.isNull()) return 0;
    const std::string written = engine::writePropertyList(parsed);
    const engine::Json again = engine::parsePropertyList(written);
    fuzz::expect(!again.isNull(), "what was written reads again");
    fuzz::expect(engine::writePropertyList(again) == written, "what was written reads as the same value");
    return 0;
}
