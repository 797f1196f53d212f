// The realm's form bodies, which any program on the network may send.
#include "engine/core/Text.h"
#include "realm/core/Form.h"
#include "realm/core/Reply.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

// A Refusal is the proper answer to a bad field. Any other exception passes through and ends the
// run.
template <class Read>
void tryReading(Read read) {
    try {
        read();
    } catch (const realm::Refusal&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = fuzz::text(data, size);
    const realm::Form form(body);
    std::vector<std::string> names;
    // In a pair without '=' find returns npos, so the whole pair becomes the name.
    for (const std::string& pair : engine::split(body, '&')) names.push_back(pair.substr(0, pair.find('=')));
    names.emplace_back("missing");
    for (const std::string& name : names) {
        (void)form.has(name);
        // Read outside tryReading, so text() may not refuse even the missing name. The round trip
        // changes a text that holds broken UTF-8, which is how one is found.
        const std::string& text = form.text(name);
        fuzz::expect(engine::encodeUtf8(engine::decodeUtf8(text)) == text, "texts are sound UTF-8");
        tryReading([&] { (void)form.integer(name); });
        tryReading([&] { (void)form.integer(name, -5, 5); });
        tryReading([&] { (void)form.id(name); });
        tryReading([&] { (void)form.ids(name); });
        tryReading([&] { (void)realm::wholeNumber(text); });
    }
    return 0;
}
