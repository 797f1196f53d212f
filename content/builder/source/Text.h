// Small helpers for texts and files that every stage of the builder uses.
#pragma once

#include <fmt/core.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace builder {

// Reports a fault in the sources. Whoever knows the file and line catches it and adds them.
template <class... Arguments>
[[noreturn]] void fail(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    throw std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...));
}

std::string_view trim(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);
std::string unquote(std::string_view text);

// Removes the first word from `text`. Blanks inside "quotes" and {braces} do not end a word.
std::string takeWord(std::string_view& text);
std::vector<std::string> words(std::string_view text);

std::optional<double> parseNumber(std::string_view text);
double toNumber(std::string_view text);
std::string formatNumber(double number);

std::string md5(std::string_view bytes);
std::string readFile(const std::string& path);
// Creates the folder, and never leaves half a file.
void writeFile(const std::string& path, std::string_view bytes);

}  // namespace builder
