// Proofs that the player can still act, whatever is on the screen. They throw Stuck when he cannot.
#pragma once

#include "tests/support/Player.h"

namespace support {

/// The matches in the order in which they are drawn.
std::vector<engine::Node*> backToFront(const Query& query);
Query listRows();
/// Tells screens and popups apart, but not the states of one: the kinds of layers in sight.
std::string screenOutline();

/// In a battle that waits for the player: skips it, or else lets it play itself.
void hurryBattle(Player& player);
/// Waits and touches everything in turn, until the outline is another.
void changeTheScreen(Player& player);
/// Answers boxes, closes popups, ends battles, logs in and goes back, until the home screen opens the card menu.
void findWayHome(Player& player);

}  // namespace support
