// Where the hands lie on the board, on a long frame and on a narrow one.
#pragma once

#include "Classes/foundation/ui/Layout.h"

namespace game::CardVisibleConfing {

// The rows, as fractions of the board's height.
inline float get_My_HandCard_y() {
    log("{:f} ConfigGeneralMethod::getFactorSize()", factor());
    return byFrame(0.13f, 0.068f);
}
inline float get_Enemy_HandCard_y() { return byFrame(0.99f, 1.05f); }

// From one card to the next, as fractions of its width.
inline float get_My_HandCard_Size() { return byFrame(0.115f, 0.135f); }
inline float get_Enemy_HandCard_Size() { return byFrame(0.125f, 0.14f); }

/// The scale of the opponent's small icons.
inline float get_Enemy_visible() { return byFrame(0.6f, 0.7f); }

}  // namespace game::CardVisibleConfing
