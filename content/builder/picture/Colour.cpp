/*
 * Reads a colour from its spelling into channels of 0 to 1, blends colours, and writes them back
 * as #rrggbbaa. Palette::parse tries the spellings in a fixed order and calls itself for the part
 * before an opacity suffix. Names are defined through the same parser, so a new name can build on
 * one defined before it.
 */
#include "content/builder/picture/Colour.h"

#include <algorithm>
#include <cmath>

namespace builder {
namespace {

// Clamping first keeps an out-of-range channel at two hex digits. 0.5 gives 127.5, rounded to 128
// and written as 80.
long toByte(double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); }

Colour parseHex(std::string digits) {
    // "f80" doubles to "ff8800", and the next line makes it opaque.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
        fail("\"#{}\" is not a colour", digits);
    }
    const auto channel = [&](size_t index) { return std::stoi(digits.substr(2 * index, 2), nullptr, 16) / 255.0; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

Colour Colour::mixedWith(const Colour& other, double share) const {
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
            std::lerp(alpha, other.alpha, share)};
}

std::string Colour::text() const {
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", toByte(red), toByte(green), toByte(blue), toByte(alpha));
}

void Palette::define(const std::string& name, const std::string& place, const std::string& colour) {
    colours_.define(name, place, parse(colour));
}

Colour Palette::parse(const std::string& text) const {
    // Splitting at the last colon lets suffixes stack: a name with ":0.5:0.5" keeps a quarter of
    // its opacity.
    if (const size_t colon = text.rfind(':'); colon != text.npos) {
        Colour colour = parse(text.substr(0, colon));
        colour.alpha *= toNumber(text.substr(colon + 1));
        return colour;
    }
    if (text == "none") return {0, 0, 0, 0};
    if (text.starts_with('#')) return parseHex(text.substr(1));
    if (const Colour* named = colours_.find(text)) return *named;
    const auto bytes = split(text, ',');
    if (bytes.size() != 3) fail("unknown colour \"{}\"", text);
    return {toNumber(bytes[0]) / 255, toNumber(bytes[1]) / 255, toNumber(bytes[2]) / 255};
}

}  // namespace builder
