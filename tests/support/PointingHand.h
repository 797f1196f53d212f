// Reads the tutorial's pointing hand as a person does: by watching where its fingertip goes.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace support {

class Player;

/// A tap, or a drag when the two points differ.
struct Gesture {
    engine::Point from;
    engine::Point to;

    bool isTap() const { return from == to; }
};

/// Where the fingertip of a hand's sprite lies from its middle: at the centre of the ring that glows round it, as the
/// picture shows it.
engine::Point fingertip(const engine::Node& hand);
/// A label in sight whose lines the hand's picture covers where it is drawn, or null when it covers none.
const engine::Label* labelUnder(const Player& player, const engine::Node& hand);
bool seesHand(const Player& player);
/// Waits for a hand and watches it for a round of its motion.
Gesture watchHand(Player& player);
void imitate(Player& player, const Gesture& gesture);

}  // namespace support
