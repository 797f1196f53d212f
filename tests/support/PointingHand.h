// Reads the tutorial's pointing hand as a person does: by watching where its fingertip goes.
#pragma once

#include <vector>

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
/// The labels in sight whose lines the hand's picture covers where it is drawn. A label that a plate or a veil hides
/// already, as a popup hides the screen under it, is not counted.
std::vector<const engine::Label*> labelsUnder(const engine::Node& hand);
/// Whether the hand's picture covers any of the area, in world points.
bool covers(const engine::Node& hand, const engine::Rect& area);
/// Whether all that the hand's picture draws lies inside the area, in world points.
bool liesWithin(const engine::Node& hand, const engine::Rect& area);
bool seesHand(const Player& player);
/// Waits for a hand and watches it for a round of its motion.
Gesture watchHand(Player& player);
void imitate(Player& player, const Gesture& gesture);

}  // namespace support
