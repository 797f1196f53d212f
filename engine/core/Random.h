// A small, fast source of random numbers that gives the same run for the same seed on every machine.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    /// Seeded by the system.
    Random();
    explicit Random(std::uint64_t seed) : state_(seed) {}
    virtual ~Random() = default;

    void seed(std::uint64_t seed) { state_ = seed; }
    /// SplitMix64. In the header, as are the draws, so that a caller that knows it holds this source and not a
    /// subclass (`Random::between`) draws without a call.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }
    /// From `low` to `high`, both included; `low` when the range is empty. Tests override it to script rolls.
    virtual int between(int low, int high) {
        if (high <= low) return low;
        const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
    }
    /// From 0 up to but excluding 1.
    double fraction();

private:
    std::uint64_t state_;
};

/// The game's own source, which a host may seed. Main thread only.
Random& sharedRandom();

}  // namespace engine
