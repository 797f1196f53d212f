// A line of dialogue, cut into the steps in which it is typed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Classes/foundation/text/YLocalizedStringGetter.h"

namespace game {

class TypedText {
public:
    TypedText() = default;
    TypedText(std::string text, Language language);

    int getContentLength() const { return static_cast<int>(ends_.size()); }
    /// What shows after so many steps: always whole characters.
    std::string_view getContentByLength(int steps) const;

private:
    std::string text_;
    std::vector<std::size_t> ends_;
};

}  // namespace game
