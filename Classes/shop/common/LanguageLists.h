// Downloaded property lists that exist once for each language, and the placeholders in their texts.
#pragma once

#include <string>
#include <string_view>

#include "Classes/foundation/Engine.h"

namespace game {

struct LanguageLists {
    const char* simplifiedChinese;
    const char* traditionalChinese;
    const char* english;
    const char* german;
    const char* russian;

    /// The file of the player's language.
    const char* file() const;
    /// The list of the player's language; null when its file is missing.
    Json load() const;
};

/// Replaces the first occurrence. False when there is none.
bool fillPlaceholder(std::string& text, std::string_view placeholder, std::string_view value);

}  // namespace game
