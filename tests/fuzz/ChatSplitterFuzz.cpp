// The chat socket's bytes: cut into messages, then each message opened.
#include "Classes/foundation/net/ChatWire.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses where the reads divide the rest, which must not change the messages.
    const std::size_t piece = data[0] % 16 + 1;
    const std::string_view bytes = fuzz::text(data + 1, size - 1);

    game::ChatSplitter whole;
    const std::vector<std::string> messages = whole.feed(bytes);
    game::ChatSplitter pieces;
    std::vector<std::string> again;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        for (std::string& message : pieces.feed(bytes.substr(at, piece))) again.push_back(std::move(message));
    }
    fuzz::expect(again == messages, "the reads' division changes nothing");

    for (const std::string& message : messages) {
        fuzz::expect(message.size() <= game::ChatSplitter::kLongestMessage, "messages are bounded");
        fuzz::expect(message.starts_with('{') && message.ends_with('}'), "a message is a braced object");
        std::string inner;
        (void)game::deCodeContent(message, inner);
        fuzz::expect(inner.find('\0') == std::string::npos, "the decoded data ends at a NUL");
    }
    return 0;
}
