// Formatting, and small operations on UTF-8 text.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using fmt::format;

/// The number that the text starts with, after spaces and a sign; 0 when there is none. Saturates.
int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);
double toDouble(std::string_view text);

/// Empty pieces are kept; an empty text has no pieces.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// Broken bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
int characterCount(std::string_view text);
/// The longest prefix of at most `bytes` bytes that ends on a character boundary.
std::string_view wholeCharacters(std::string_view text, std::size_t bytes);

/// Whether the whole text matches an ECMAScript pattern. A text too long to match safely does not match.
bool matches(std::string_view text, std::string_view pattern);

}  // namespace engine
