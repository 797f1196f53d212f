/*
 * Converts between bytes and Base64 text by collecting 24 bits at a time, as three bytes on one
 * side and four characters of six bits on the other. Padding marks how many bytes of the last
 * group are missing.
 */
#include "Classes/foundation/net/CBase64.h"

#include <cstdint>

namespace game {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';

}  // namespace

std::string CBase64::Encode(std::string_view bytes) {
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        std::uint32_t bits = 0;
        // Missing bytes count as zero, so a short group still fills 24 bits. The single byte "A"
        // gives 0x410000.
        for (std::size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? std::uint8_t(group[i]) : 0);
        // A group of n bytes needs n + 1 characters: "A" yields "QQ" and two padding signs.
        for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? kAlphabet[bits >> (18 - 6 * i) & 63] : kPadding;
    }
    return text;
}

std::string CBase64::Decode(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int counted = 0;
    int padding = 0;
    for (const char character : text) {
        // Padding enters as value 0 to complete the 24 bits; its count then shortens the output.
        // "QQ==" gives 0x410000 with padding 2, so only the byte 0x41 is appended.
        const std::size_t value = character == kPadding ? 0 : kAlphabet.find(character);
        if (value == std::string_view::npos) continue;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        padding += character == kPadding;
        if (++counted < 4) continue;
        for (int i = 0; i < 3 - padding; ++i) bytes += static_cast<char>(bits >> (16 - 8 * i));
        bits = counted = padding = 0;
    }
    return bytes;
}

std::optional<std::string> CBase64::Decode(std::string_view text, std::size_t room) {
    std::string bytes = Decode(text);
    if (bytes.size() > room) return std::nullopt;
    return bytes;
}

}  // namespace game
