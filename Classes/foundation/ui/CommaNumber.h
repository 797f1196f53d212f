// Numbers and times as the player reads them, an input check, and the broadcast's many-coloured line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Classes/foundation/Engine.h"
#include "engine/scene/Label.h"

namespace game {

namespace CommaNumber {

/// 1234567 gives "1,234,567"; a fraction is left alone.
std::string addCommaToNumber(std::int64_t number);
std::string addCommaToNumber(std::string_view number);
/// Whether the text holds an apostrophe or a backslash.
bool checkStringChar(std::string_view text);
/// One label per coloured segment, side by side. The result is as wide as `size` plus its segments.
Ptr<Label> getChildLabel(const Json& segments, float fontSize, Size size, Align align, VerticalAlign verticalAlign);

}  // namespace CommaNumber

/// "01:02:03" and "02:03". Negative times read as 0.
std::string hoursMinutesSeconds(int seconds);
std::string minutesSeconds(int seconds);

}  // namespace game
