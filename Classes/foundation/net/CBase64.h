// Base64 in the standard alphabet, with padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

class CBase64 {
public:
    static std::string Encode(std::string_view bytes);
    /// Skips characters outside the alphabet and drops an unfinished last group.
    static std::string Decode(std::string_view text);
    /// Nothing when the bytes are more than `room`.
    static std::optional<std::string> Decode(std::string_view text, std::size_t room);
};

}  // namespace game
