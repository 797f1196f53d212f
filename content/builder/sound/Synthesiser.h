// Plays a score into samples of one channel, and writes those as a sound file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/builder/sound/Score.h"

namespace builder {

constexpr int kSampleRate = 44100;
using Samples = std::vector<int16_t>;

Samples synthesise(const Score& score);
std::string encodeWav(const Samples& samples);
std::string encodeMp3(const Samples& samples);

}  // namespace builder
