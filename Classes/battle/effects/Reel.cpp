/*
 * Turns a numbered run of frame names into frames, an animation or a still sprite, and gives
 * sprites a one-time action or a stretched size.
 */
#include "Classes/battle/effects/Reel.h"

namespace game {

std::vector<SpriteFrame> Reel::load() const {
    const int count = sheet ? loadSheet(sheet) : 0;
    return frames(pattern, first, (end == kSheetSize ? count : end) - 1);
}

Ptr<Sprite> Reel::makeSprite() const {
    // A run of one frame, so `end` is `first + 1`; if that frame is missing the sprite stays
    // empty.
    const std::vector<SpriteFrame> opening = Reel{sheet, pattern, delay, first, first + 1}.load();
    return opening.empty() ? make<Sprite>() : make<Sprite>(opening.front());
}

float playOnce(Node& sprite, Action action) {
    const float seconds = action.duration;
    sprite.run(act::sequence(std::move(action), act::removeSelf()));
    return seconds;
}

void fit(Node& sprite, const Node& target, float zoom) {
    // An empty sprite has no size to divide by and keeps its scale.
    if (sprite.width() <= 0 || sprite.height() <= 0) return;
    sprite.setScale(zoom * target.width() / sprite.width(), zoom * target.height() / sprite.height());
}

}  // namespace game
