#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "realm/core/Id.h"

namespace realm {

/// The pairs of a form-encoded body. The typed readers refuse the request when a value is missing or malformed.
class Form {
public:
    explicit Form(std::string_view body);

    bool has(std::string_view name) const;
    /// Empty when missing. Always sound UTF-8.
    const std::string& text(std::string_view name) const;
    int integer(std::string_view name) const;
    /// Both bounds are allowed.
    int integer(std::string_view name, int low, int high) const;
    Id id(std::string_view name) const;
    /// A list joined by commas, possibly empty. Naming an id twice is refused.
    std::vector<Id> ids(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> pairs_;
};

/// The whole text as a decimal number; anything else is refused.
std::int64_t wholeNumber(std::string_view text);

}  // namespace realm
