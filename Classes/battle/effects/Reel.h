// A run of frames, and a sprite that plays one.
#pragma once

#include "Classes/foundation/ui/Widgets.h"

namespace game {

struct Reel {
    /// As `end`: the number of frames in the sheet. A sheet numbered from 1 thus never shows its last frame.
    static constexpr int kSheetSize = -1;

    const char* sheet;    ///< Null for frames that are preloaded with the battle.
    const char* pattern;  ///< As "kan_{:04}.png".
    float delay;
    int first = 0;
    int end = kSheetSize;  ///< One past the last number shown.

    /// Loads the sheet. Frames that are missing are left out.
    std::vector<SpriteFrame> load() const;
    Action animate() const { return act::animate(load(), delay); }
    /// A sprite of the first frame, which does not play yet.
    Ptr<Sprite> makeSprite() const;
};

/// The sprite runs the action and then leaves. Returns how long that takes.
float playOnce(Node& sprite, Action action);
/// Stretches the sprite over `zoom` times the size of `target`.
void fit(Node& sprite, const Node& target, float zoom = 1);

}  // namespace game
