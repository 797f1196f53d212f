#pragma once

#include <cstdint>

namespace realm {

/// Names a player, or one thing that a player holds. Entries of the catalogue are named by a plain `int`.
using Id = std::int64_t;
/// Seconds since 1970, or a span of them.
using Seconds = std::int64_t;

constexpr Seconds kMinute = 60;
constexpr Seconds kHour = 60 * kMinute;
constexpr Seconds kDay = 24 * kHour;

}  // namespace realm
