// The measures and colours that screens are laid out with.
#pragma once

#include "Classes/foundation/Engine.h"

namespace game {

namespace ConfigGeneralMethod {
/// Whether the device's frame is more than 1.7 times as wide as it is high.
bool isFrameLong();
/// `kLongFrameFactor` on a long frame, else 1.
float getFactorSize();
}  // namespace ConfigGeneralMethod

/// The layout factor of a long frame.
inline constexpr float kLongFrameFactor = 1.2f;

/// The part of the 1136 x 640 window that the frame shows: `visible().right()`, `visible().at(0.5f, 1)`.
const Rect& visible();
Size windowSize();
/// The layout factor, by which fonts and many gaps grow on a long frame.
inline float factor() { return ConfigGeneralMethod::getFactorSize(); }
/// One of two measures, by the frame's shape.
inline float byFrame(float onLong, float onNarrow) { return ConfigGeneralMethod::isFrameLong() ? onLong : onNarrow; }
/// The size of "UnitImage.png", the unit of most gaps.
Size unit();
/// Whether a touch is left of the frame bar's column, where screens shown beside the bar take their touches.
bool isLeftOfBar(Point world);

namespace colour {
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour pureRed{255, 0, 0};
/// The tint of whatever is under the finger.
inline constexpr Colour pressed{166, 166, 166};
/// Dark writing on light panels and buttons.
inline constexpr Colour ink{33, 11, 3};
inline constexpr Colour brown{174, 146, 110};
inline constexpr Colour darkYellow{249, 195, 51};
inline constexpr Colour lightBlue{41, 194, 227};
inline constexpr Colour crimson{165, 27, 0};
inline constexpr Colour purple{219, 28, 241};
inline constexpr Colour red{236, 61, 21};
inline constexpr Colour gray{211, 211, 211};
/// What the player lacks, on the nearly black item tiles.
inline constexpr Colour warningRed{194, 1, 1};
}  // namespace colour

/// The palette under the names that the art direction gave it.
namespace PointConversion {
constexpr Colour getBrown() { return colour::brown; }
constexpr Colour getDarkYellow() { return colour::darkYellow; }
constexpr Colour getGreen() { return colour::lightBlue; }
constexpr Colour getCrimson() { return colour::crimson; }
constexpr Colour getPurple() { return colour::purple; }
constexpr Colour getRed() { return colour::red; }
constexpr Colour getGray() { return colour::gray; }
constexpr Point PointPer(float x, float y) { return {x, y}; }
/// 1, unless the window is 1024 points wide: then the frame's height over 640.
float iPadScale();
}  // namespace PointConversion

}  // namespace game
