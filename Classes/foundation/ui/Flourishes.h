// Small animations that several screens show.
#pragma once

#include "Classes/foundation/ui/Widgets.h"

namespace game {

/// A run of frames of a sheet: `{"swallow.plist", "swallow_{}.png", 21}`.
struct SheetEffect {
    const char* sheet;
    const char* pattern;
    int last;
    float secondsPerFrame = 0.12f;
    /// The scale when the frame is not long.
    float narrowScale = 0.82f;
    int first = 0;
    act::AfterAnimation after = act::AfterAnimation::RestoreFrame;
};

/// An empty sprite that plays the effect once, when it is added, and then calls back. One that ends empty then leaves.
Ptr<Sprite> playOnce(const SheetEffect& effect, Callback then = {});

/// Fades in and out for ever, as the hints do that say how to close a pop-up.
Action slowBlink();

}  // namespace game
