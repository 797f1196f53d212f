// Base64, in which the chat server wraps every message and the receipt is kept.
#include "Classes/foundation/net/CBase64.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    const std::string decoded = game::CBase64::Decode(input);
    fuzz::expect(decoded.size() <= input.size() * 3 / 4, "decoding never grows");
    const auto bounded = game::CBase64::Decode(input, size % 64);
    fuzz::expect(!bounded || (bounded->size() <= size % 64 && *bounded == decoded), "a bounded decoding agrees");
    fuzz::expect(game::CBase64::Decode(game::CBase64::Encode(input)) == input, "any bytes survive the round trip");
    return 0;
}
