/*
 * Seeds a generator from the system and holds the one shared instance.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

Random::Random() {
    std::random_device device;
    state_ = static_cast<std::uint64_t>(device()) << 32 | device();
}

// Keeps the top 53 bits, as many as a double holds exactly, so rounding cannot reach 1.
double Random::fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }

Random& sharedRandom() {
    static Random random;
    return random;
}

}  // namespace engine
