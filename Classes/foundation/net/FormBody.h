// Request bodies: key=value pairs joined by "&", each value encoded so that it cannot add or change a pair.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A text, a whole number in decimal, or a list joined by ",".
struct FormValue {
    FormValue(std::string value) : text(std::move(value)) {}
    FormValue(std::string_view value) : text(value) {}
    FormValue(const char* value) : text(value) {}
    FormValue(std::integral auto value) : text(std::to_string(value)) {}
    FormValue(const std::vector<std::string>& items);

    std::string text;
};

struct FormPair {
    std::string key;
    FormValue value;
};

std::string formBody(const std::vector<FormPair>& pairs);

}  // namespace game
