// XML property lists, read into Json values: dict, array, string, integer, real, true and false.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace engine {

/// Null when the text is damaged.
Json parsePropertyList(std::string_view xml);
/// A bare name is looked up in the package. A missing or damaged file gives null and one log line.
Json loadPropertyList(std::string_view file);
std::string writePropertyList(const Json& value);

}  // namespace engine
