// One line of a source file, and the ways in which the kinds of rows are taken apart.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/builder/source/Expression.h"

namespace builder {

struct Row {
    std::string kind;   // "pictures", "sounds", ...
    std::string place;  // file:line
    std::string text;
    std::vector<std::string> flags;  // from the @ lines above it
};

// Reads a file whose extension names the kind of its rows; a .table gives rows of the kinds that its @each lines name.
std::vector<Row> readRows(const std::string& file, std::string_view contents);

// A name with its range counted out: "hit_{0..2}.png" gives three. The scope has i, t (0 to 1), n and seed.
struct Instance {
    std::string name;
    Scope scope;
};
std::vector<Instance> instances(const std::string& pattern);

// "button red icon=check + glow" is two layers, each a name with its arguments.
struct Layer {
    std::string name;
    std::vector<std::string> bare;
    std::map<std::string, std::string> named;

    // Removes a named argument and returns it.
    std::string take(const std::string& key, std::string_view fallback = {});
};
std::vector<Layer> parseLayers(std::string_view text);
// The layers of a style, with the arguments of its use given to the first.
std::vector<Layer> applyStyle(std::string_view style, const Layer& use);

// English, simplified Chinese, traditional Chinese, German, Russian.
constexpr size_t kLanguages = 5;
using Translations = std::array<std::string, kLanguages>;
Translations parseTranslations(std::string_view cells);

}  // namespace builder
