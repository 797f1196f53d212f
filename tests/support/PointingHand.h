// Reads the tutorial's pointing hand as a person does: by watching where its fingertip goes.
#pragma once

#include "engine/core/Geometry.h"

namespace support {

class Player;

/// A tap, or a drag when the two points differ.
struct Gesture {
    engine::Point from;
    engine::Point to;

    bool isTap() const { return from == to; }
};

/// Where the fingertip lies from the middle of the hand's picture, for the frame bar's hand or the other one.
engine::Point fingertip(bool atBar);
bool seesHand(const Player& player);
/// Waits for a hand and watches it for a round of its motion.
Gesture watchHand(Player& player);
void imitate(Player& player, const Gesture& gesture);

}  // namespace support
