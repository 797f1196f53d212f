/*
 * Supplies the table of functions that an expression can call by name. An entry takes the
 * evaluated arguments and returns a Value; call() in Expression.cpp searches this table after the
 * functions of the scope. Angles are in degrees, and no function keeps state between calls, so
 * equal arguments give equal results.
 */
#include "content/builder/source/Arithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/builder/source/Text.h"

namespace builder {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// A number in [0, 1) that depends on nothing but the keys, so that pictures are reproducible.
double random(const Arguments& keys) {
    uint64_t state = 0x9e3779b97f4a7c15;
    for (const Value& key : keys) {
        // Keys are rounded to thousandths, so 0.5 and 0.5001 count as the same key. Mixing after
        // each addition makes the order of the keys matter.
        state += static_cast<uint64_t>(std::llround(key.number() * 1000));
        state = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
        state = (state ^ (state >> 27)) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    // Keeps the top 53 bits, as many as a double holds exactly, so the result cannot round up to
    // 1.
    return static_cast<double>(state >> 11) * 0x1p-53;
}

// Goes through a random number at each whole value of the first key: smoothly, or in straight lines.
double noise(Arguments keys, bool smooth) {
    // floor() keeps the part in [0, 1) below zero too: -0.25 gives whole -1 and part 0.75. The
    // keys after the first stay as they are, so they choose the curve.
    const double whole = std::floor(keys.at(0).number());
    const double part = keys[0].number() - whole;
    keys[0] = whole;
    const double before = random(keys);
    keys[0] = whole + 1;
    return std::lerp(before, random(keys), smooth ? part * part * (3 - 2 * part) : part);
}

double unit(double number) { return std::clamp(number, 0.0, 1.0); }

// Wraps the index in both directions: pick(-1, a, b, c) has 3 choices, gets 2 from the double
// modulo and returns c. With no choices, max() avoids a modulo by zero and at(1) throws instead.
Value pick(const Arguments& arguments) {
    const auto index = static_cast<long>(arguments.at(0).number());
    const long choices = std::max(1L, std::ssize(arguments) - 1);
    return arguments.at(1 + (index % choices + choices) % choices);
}

// Wraps past the end: item('a, b, c', 4) gives b. The list is not empty, because split() returns
// at least one part.
Value item(const Arguments& arguments) {
    const auto list = split(arguments.at(0).text(), ',');
    return list[static_cast<size_t>(arguments.at(1).number()) % list.size()];
}

}  // namespace

const Functions& arithmetic() {
    using A = const Arguments&;
    // at() throws std::out_of_range for a missing argument, which call() turns into a message with
    // the function's name.
    static constexpr auto n = [](A a, size_t index) { return a.at(index).number(); };
    static const Functions functions = {
        {"sin", [](A a) { return std::sin(n(a, 0) * kDegree); }},
        {"cos", [](A a) { return std::cos(n(a, 0) * kDegree); }},
        {"abs", [](A a) { return std::abs(n(a, 0)); }},
        {"floor", [](A a) { return std::floor(n(a, 0)); }},
        {"round", [](A a) { return std::round(n(a, 0)); }},
        {"sqrt", [](A a) { return std::sqrt(n(a, 0)); }},
        {"pow", [](A a) { return std::pow(n(a, 0), n(a, 1)); }},
        {"min", [](A a) { return std::min(n(a, 0), n(a, 1)); }},
        {"max", [](A a) { return std::max(n(a, 0), n(a, 1)); }},
        {"lerp", [](A a) { return std::lerp(n(a, 0), n(a, 1), n(a, 2)); }},
        {"ramp", [](A a) { return unit((n(a, 0) - n(a, 1)) / (n(a, 2) - n(a, 1))); }},
        {"ease", [](A a) { return 1 - std::pow(1 - unit(n(a, 0)), 3); }},
        {"pulse", [](A a) { return std::sin(unit(n(a, 0)) * std::numbers::pi); }},
        {"rand", [](A a) { return random(a); }},
        {"noise", [](A a) { return noise(a, true); }},
        {"jagged", [](A a) { return noise(a, false); }},
        {"pick", pick},
        {"item", item},
        {"count", [](A a) { return a.at(0).truth() ? static_cast<double>(split(a[0].text(), ',').size()) : 0; }},
        {"pad", [](A a) { return fmt::format("{:0{}}", std::lround(n(a, 0)), std::lround(n(a, 1))); }},
        {"letter", [](A a) { return a.at(0).text().substr(static_cast<size_t>(n(a, 1)), 1); }},
        {"length", [](A a) { return static_cast<double>(a.at(0).text().size()); }},
    };
    return functions;
}

}  // namespace builder
