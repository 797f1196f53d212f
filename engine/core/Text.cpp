/*
 * Parses numbers, cuts and joins text, and converts between UTF-8 and code points. The number
 * functions strip the front with numberPart and leave the rest to std::from_chars, which ignores
 * the locale and does not throw. Decoding repeats takeCharacter, which removes at least one byte
 * per call, so broken input still comes to an end.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <regex>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(char byte) { return (byte & 0xC0) == 0x80; }

bool isCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

// std::from_chars accepts a minus, but neither leading spaces nor a plus. "+-5" keeps its plus and
// so reads as 0, not -5.
std::string_view numberPart(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

/// Takes one character, or one broken byte, off the front.
char32_t takeCharacter(std::string_view& text) {
    // The text must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // A failure here or below has removed only the lead byte, so decoding resumes right after it:
    // E2 82 41 gives two replacements and then "A".
    if (lead < 0xC0 || lead >= 0xF8 || text.size() < following) return kReplacement;
    // The mask keeps the payload of the lead byte. For E2 82 AC it is 0x0F, leaving 2; the next
    // bytes add 0x02 and 0x2C, which makes 0x20AC.
    char32_t code = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if (!isContinuation(byte)) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as C0 80 for zero, as well as surrogates and codes above
    // 0x10FFFF.
    if (code < kSmallest[following] || !isCharacter(code)) return kReplacement;
    text.remove_prefix(following);
    return code;
}

}  // namespace

int toInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    // Clamped before narrowing, so 3000000000 becomes 2147483647 and does not wrap.
    return static_cast<int>(std::clamp<std::int64_t>(toInt64(text), Limits::min(), Limits::max()));
}

std::int64_t toInt64(std::string_view text) {
    using Limits = std::numeric_limits<std::int64_t>;
    text = numberPart(text);
    std::int64_t value = 0;
    // On overflow `value` stays untouched, so the sign in the text picks the limit.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? Limits::min() : Limits::max();
    }
    return value;
}

double toDouble(std::string_view text) {
    text = numberPart(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // The texts "inf" and "nan" parse as numbers too, and become 0 here.
    return std::isfinite(value) ? value : 0;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // What follows the last separator is a piece even if empty: "a,,b," gives "a", "", "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, since a later piece may have the same text as the first.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty text is found at every position, so the loop would not end.
    if (from.empty()) return text;
    // Continues behind the inserted text, so replacing "a" with "aa" ends too.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (char32_t code : text) {
        if (!isCharacter(code)) code = kReplacement;
        int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // Each following byte carries six bits and the lead takes those above: 0x20AC becomes E2
        // 82 AC.
        bytes += static_cast<char>(kLead[following] | code >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return bytes;
}

int characterCount(std::string_view text) { return static_cast<int>(decodeUtf8(text).size()); }

std::string_view wholeCharacters(std::string_view text, std::size_t bytes) {
    // Beyond this check text[bytes], the first byte cut off, exists. While it is a continuation
    // byte the cut lies inside a character and moves back.
    if (bytes >= text.size()) return text;
    while (bytes > 0 && isContinuation(text[bytes])) --bytes;
    return text.substr(0, bytes);
}

bool matches(std::string_view text, std::string_view pattern) {
    // The matcher recurses once per character.
    constexpr std::size_t kLongestText = 1024;
    if (text.size() > kLongestText) return false;
    try {
        return std::regex_match(text.begin(), text.end(), std::regex(pattern.begin(), pattern.end()));
    } catch (const std::regex_error&) {
        // An invalid pattern matches nothing.
        return false;
    }
}

}  // namespace engine
