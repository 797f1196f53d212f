#include "Classes/adventure/story/TypedText.h"

namespace game {
namespace {

/// The pace is set by the usual width of a character in the language's script.
std::size_t stepBytes(unsigned char first, Language language) {
    if (language == Language::Russian) return first >= ' ' && first <= '.' ? 1 : 2;
    return first >= 0x80 ? 3 : 1;
}

}  // namespace

TypedText::TypedText(std::string text, Language language) : text_(std::move(text)) {
    for (std::size_t end = 0; end < text_.size(); ends_.push_back(end)) end += stepBytes(text_[end], language);
}

std::string_view TypedText::getContentByLength(int steps) const {
    if (steps >= getContentLength()) return text_;
    return steps <= 0 ? std::string_view() : wholeCharacters(text_, ends_[steps - 1]);
}

}  // namespace game
