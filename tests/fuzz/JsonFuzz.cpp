// The JSON reader, which reads every reply, the settings and the downloaded lists.
#include "engine/core/Json.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

/// Reads every value the way screens do, through each accessor, whatever its type.
void touch(const engine::Json& value) {
    (void)value.toInt64();
    (void)value.toDouble();
    (void)value.toString();
    (void)value.asBool();
    (void)value["name"].asString();
    (void)value[0].toInt();
    for (const engine::Json& item : value.items()) touch(item);
    for (const auto& [name, member] : value.members()) touch(member);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = engine::Json::parse(fuzz::text(data, size));
    if (!parsed) return 0;
    touch(*parsed);
    const std::string written = parsed->dump();
    const auto again = engine::Json::parse(written);
    fuzz::expect(again.has_value(), "what was written reads again");
    fuzz::expect(again->dump() == written, "what was written reads as the same value");
    return 0;
}
