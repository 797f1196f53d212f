/*
 * Holds the text, number, checksum and file helpers on which the parsers are built. The text
 * functions work on views and return copies, except trim(), whose result points into its argument.
 * takeWord() also moves the caller's view forward, and words() repeats it until nothing is left.
 * What cannot be read, written or converted ends in fail(), apart from parseNumber(), which
 * returns an empty optional.
 */
#include "content/builder/source/Text.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace builder {

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // The "<=" yields the empty part after a final separator: "a," gives "a" and "", and an empty
    // text gives one empty part.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // Steps over the inserted text, so a replacement that contains `from` is not replaced again.
    // `from` must not be empty, as it would then match forever.
    for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

std::string unquote(std::string_view text) {
    // The length check keeps a single quote mark from counting as both ends.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

std::string takeWord(std::string_view& text) {
    text = trim(text);
    bool quoted = false;
    int depth = 0;
    size_t end = 0;
    for (; end < text.size(); ++end) {
        const char letter = text[end];
        if (letter == '"') quoted = !quoted;
        // Braces inside quotes do not count. If a quote or brace stays open, the word runs to the
        // end of the text. Quotes are left in the word for unquote() to remove.
        if (!quoted) depth += (letter == '{') - (letter == '}');
        if (!quoted && depth == 0 && g_ascii_isspace(letter)) break;
    }
    std::string word(text.substr(0, end));
    text = trim(text.substr(end));
    return word;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> result;
    for (text = trim(text); !text.empty();) result.push_back(takeWord(text));
    return result;
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12px" is no number; "inf" and "nan" parse but are
    // refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

double toNumber(std::string_view text) {
    if (const auto number = parseNumber(text)) return *number;
    fail("\"{}\" is not a number", text);
}

std::string formatNumber(double number) {
    // A division by zero passes through the calculation unnoticed until its text is needed here.
    if (!std::isfinite(number)) fail("a calculation gives no number");
    std::string text = fmt::format("{:.3f}", number);
    // The decimal point stops the trimming, so 100.000 becomes "100." and then "100". -0.0004 ends
    // as "-0", which is printed as "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string md5(std::string_view bytes) {
    gchar* digits =
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    // Copied because GLib allocated the digits and they are freed next.
    std::string digest = digits;
    g_free(digits);
    return digest;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) fail("cannot read {}", path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    // absolute() gives a bare file name a parent folder; otherwise the path to create would be
    // empty.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // GLib writes a temporary file and renames it over the target, so a failed write leaves the
    // old contents in place.
    if (!g_file_set_contents_full(path.c_str(), bytes.data(), static_cast<gssize>(bytes.size()),
                                  G_FILE_SET_CONTENTS_CONSISTENT, 0644, nullptr)) {
        fail("cannot write {}", path);
    }
}

}  // namespace builder
