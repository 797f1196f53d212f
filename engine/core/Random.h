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
    std::uint64_t next();
    /// From `low` to `high`, both included; `low` when the range is empty. Tests override it to script rolls.
    virtual int between(int low, int high);
    /// From 0 up to but excluding 1.
    double fraction();

private:
    std::uint64_t state_;
};

/// The game's own source, which a host may seed. Main thread only.
Random& sharedRandom();

}  // namespace engine
