// What a program can see of whether the labels in sight can be read: their size, how far they were shrunk to fit,
// whether two of them overlap and whether the edge of the screen cuts one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// Smaller than this, in points of the long frame (1136 x 640), a text is hard to read.
inline constexpr float kSmallestReadable = 12;
/// A caption fitted to its button may lose this share of its size and still match its neighbours.
inline constexpr float kLargestShrink = 0.15f;

/// One line for each fault in the running scene, named after the screen `shot`. Labels that the game's rules fix as
/// they are (see Legibility.cpp) are not faults.
std::vector<std::string> legibilityFaults(std::string_view shot);

}  // namespace support
