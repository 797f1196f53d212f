/*
 * Breaks a text into lines, shrinks it to its box and places its glyphs. Characters first become
 * letters with glyph and kerning, measured in font sizes, so that trying another size needs only a
 * new wrap and no new lookup. Wrapping and shrinking then settle the lines and the final font
 * size, and only after that are positions worked out in points. A box side of 0 sets no limit in
 * that direction.
 */
#include "engine/backends/raster/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr std::size_t kLongestText = 32 << 10;  // Bytes.
constexpr float kLargestFont = 512;
constexpr float kLargestBox = 1e5f;
constexpr float kSmallestShrunkFont = 6;
constexpr float kShrinkStep = 0.96f;
/// A text shrinks to this share of its size to keep a long word in one piece.
constexpr float kWholeWordShrink = 0.7f;
/// The share of the font size that a box must have for one line, and for the last of several.
constexpr float kSingleLineHeight = 0.75f;
constexpr float kLastLineHeight = 0.95f;
/// Lets a text fit a box of its own measured width, in font sizes.
constexpr float kWidthTolerance = 0.002f;

constexpr std::u32string_view kNeverFirst = U" ,.;:!?)]}%…，。、；：！？）】》」』”’～";
constexpr std::u32string_view kNeverLast = U"([{（【《「『“‘";

struct Letter {
    char32_t character;
    const Glyph* glyph;
    float kerning;  // Towards the letter before.
};

/// Widths are in font sizes.
struct Line {
    // Positions among the letters, with `end` excluded. An empty line has both equal.
    std::size_t begin;
    std::size_t end;
    float width;
};

struct Wrapped {
    std::vector<Line> lines;
    bool splitsWord = false;
};

// A negative value or one that is not a number gives 0, which for a box side means no limit.
float within(float value, float most) { return value > 0 ? std::min(value, most) : 0; }

// Drops control characters, zero-width and direction marks, variation selectors and the byte order
// mark. Line breaks pass, because `wrap` needs them.
bool isInvisible(char32_t c) {
    return (c < U' ' && c != U'\n') || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// Deliberately broad: kana, Hangul and full-width forms count too, so they can wrap without
// spaces.
bool isIdeograph(char32_t c) { return c >= 0x2E80 && c != 0xFFFD; }

// The order of the tests matters. Spaces stay at the end of a line, and a break after a space is
// allowed whatever follows. "and/or" may break after the slash, "1/2" may not.
bool canBreakBetween(char32_t before, char32_t after) {
    if (after == U' ') return false;
    if (before == U' ') return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    const bool afterHyphen = (before == U'-' || before == U'/') && (after < U'0' || after > U'9');
    return afterHyphen || isIdeograph(before) || isIdeograph(after);
}

std::vector<Letter> spell(Fonts& fonts, std::string_view text, Typeface typeface) {
    std::vector<Letter> letters;
    for (char32_t character : decodeUtf8(wholeCharacters(text, kLongestText))) {
        // Must come before the test below, which would drop a tab as a control character.
        if (character == U'\t') character = U' ';
        if (isInvisible(character)) continue;
        // A line break borrows the space's glyph, so every letter has one.
        const Glyph& glyph = fonts.glyph(typeface, character == U'\n' ? U' ' : character);
        letters.push_back({character, &glyph, letters.empty() ? 0 : Fonts::kerning(*letters.back().glyph, glyph)});
    }
    return letters;
}

// The first letter of a line has no neighbour to kern towards.
float advanceOf(const std::vector<Letter>& letters, std::size_t index, std::size_t lineBegin) {
    return letters[index].glyph->advance + (index == lineBegin ? 0 : letters[index].kerning);
}

Line measure(const std::vector<Letter>& letters, std::size_t begin, std::size_t end) {
    float width = 0;
    for (std::size_t index = begin; index < end; ++index) width += advanceOf(letters, index, begin);
    return {begin, end, width};
}

// Fills each line as far as it goes. If "to be" has room only up to the "b", the overflow at "e"
// goes back to the break before "b"; the line becomes "to" and the next starts at "b". Empty text
// gives no lines.
Wrapped wrap(const std::vector<Letter>& letters, float room) {
    Wrapped result;
    for (std::size_t begin = 0; begin < letters.size();) {
        std::size_t end = begin;
        std::size_t lastBreak = begin;
        bool full = false;
        for (float width = 0; end < letters.size() && letters[end].character != U'\n'; ++end) {
            if (end > begin && canBreakBetween(letters[end - 1].character, letters[end].character)) lastBreak = end;
            width += advanceOf(letters, end, begin);
            // The first letter is accepted however wide it is, so every pass moves on. Spaces may
            // run over the edge, since they are trimmed below.
            full = end > begin && width > room + kWidthTolerance && letters[end].character != U' ';
            if (full) break;
        }
        if (full && lastBreak > begin) {
            end = lastBreak;
        } else if (full) {
            result.splitsWord = true;
        }
        // Fixed before the trimming, so that trimmed spaces are skipped and do not open the next
        // line. The extra 1 steps over the line break; at the end of the text it just ends the
        // loop.
        const std::size_t next = full ? end : end + 1;
        Line line = measure(letters, begin, end);
        if (full || line.width > room) {
            while (end > begin && letters[end - 1].character == U' ') --end;
            line = measure(letters, begin, end);
        }
        result.lines.push_back(line);
        begin = next;
    }
    return result;
}

// At font size 20, one line needs 15 points and three need (2 * 1.15 + 0.95) * 20 = 65.
bool fitsHeight(std::size_t lines, float fontSize, float height) {
    if (lines <= 1) return fontSize * kSingleLineHeight <= height;
    return (static_cast<float>(lines - 1) * Fonts::kLineHeight + kLastLineHeight) * fontSize <= height;
}

/// Wraps the letters, lowering `fontSize` as far as the box demands.
Wrapped fit(const std::vector<Letter>& letters, Size box, float& fontSize) {
    const auto wrapAt = [&](float size) {
        // Room is in font sizes, like the letters: a box of 200 points at size 20 has room for 10.
        return wrap(letters, box.width > 0 ? box.width / size : std::numeric_limits<float>::infinity());
    };
    Wrapped wrapped = wrapAt(fontSize);
    if (box.height <= 0) return wrapped;

    // Taken from the requested size, before the loop below lowers it: 20 allows whole-word
    // shrinking down to 14.
    const float smallestForWords = std::max(fontSize * kWholeWordShrink, kSmallestShrunkFont);
    while (fontSize > kSmallestShrunkFont && !fitsHeight(wrapped.lines.size(), fontSize, box.height)) {
        fontSize *= kShrinkStep;
        wrapped = wrapAt(fontSize);
    }
    // Tries smaller sizes only while a word is split. If none keeps the words whole and fits the
    // height, the size and lines found above stand.
    for (float size = fontSize * kShrinkStep; wrapped.splitsWord && size >= smallestForWords; size *= kShrinkStep) {
        if (Wrapped smaller = wrapAt(size); !smaller.splitsWord && fitsHeight(smaller.lines.size(), size, box.height)) {
            fontSize = size;
            return smaller;
        }
    }
    // At the smallest size, lines that still do not fit are cut from the end, but one is always
    // left.
    while (wrapped.lines.size() > 1 && !fitsHeight(wrapped.lines.size(), fontSize, box.height)) {
        wrapped.lines.pop_back();
    }
    return wrapped;
}

float shareBefore(Align align) { return align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1; }

float shareAbove(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Centre ? 0.5f : 1;
}

}  // namespace

TextLayout::TextLayout(Fonts& fonts, std::string_view text, const TextStyle& style)
    : fontSize(std::max(1.f, within(style.size, kLargestFont))) {
    const Size box(within(style.box.width, kLargestBox), within(style.box.height, kLargestBox));
    const std::vector<Letter> letters = spell(fonts, text, typefaceNamed(style.font));
    // Lowers `fontSize` through the reference, so everything measured in points has to come after
    // it.
    const Wrapped wrapped = fit(letters, box, fontSize);
    lines = static_cast<int>(wrapped.lines.size());

    float widest = 0;
    for (const Line& line : wrapped.lines) widest = std::max(widest, line.width * fontSize);
    const float lineHeight = Fonts::kLineHeight * fontSize;
    const float textHeight = static_cast<float>(std::max(lines, 1)) * lineHeight;
    // Rounding the width up lets a text without a box hold its widest line.
    size = {box.width > 0 ? box.width : std::ceil(widest), box.height > 0 ? box.height : std::round(textHeight)};

    // What sticks out does so evenly above and below.
    const float spare = size.height - textHeight;
    // Text 23 points high in a box of 20 has -3 to spare and starts at -1.5, whatever its
    // alignment.
    const float top = spare * (spare < 0 ? 0.5f : shareAbove(style.verticalAlign));
    area = Rect((size.width - widest) * shareBefore(style.align), top, widest, textHeight);
    float baseline = top + Fonts::kAscent * fontSize;
    glyphs.reserve(letters.size());
    for (const Line& line : wrapped.lines) {
        float pen = (size.width - line.width * fontSize) * shareBefore(style.align);
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const Letter& letter = letters[index];
            // The pen moves by kerning and advance together; taking the advance off again leaves
            // the glyph's left position with the kerning applied.
            pen += advanceOf(letters, index, line.begin) * fontSize;
            // Spaces move the pen but have nothing to draw.
            if (letter.character == U' ') continue;
            glyphs.push_back({letter.glyph, pen - letter.glyph->advance * fontSize, baseline});
        }
        baseline += lineHeight;
    }
}

}  // namespace engine
