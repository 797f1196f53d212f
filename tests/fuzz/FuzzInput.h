// What every fuzz target shares: the input as text, and a check that stops the run with the input that broke it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// libFuzzer keeps the input that aborts.
inline void expect(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "Broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
