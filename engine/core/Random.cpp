#include "engine/core/Random.h"

#include <random>

namespace engine {

Random::Random() {
    std::random_device device;
    state_ = static_cast<std::uint64_t>(device()) << 32 | device();
}

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }

Random& sharedRandom() {
    static Random random;
    return random;
}

}  // namespace engine
