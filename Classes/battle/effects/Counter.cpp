/*
 * Moves a shown number towards its goal in table-sized steps. What is stored is the distance left,
 * not the goal, and zero left means done.
 */
#include "Classes/battle/effects/Counter.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/battle/rules/Battle.h"

namespace game {
namespace {

struct Step {
    int upTo;
    int life;
    int attack;
};
constexpr Step kSteps[] = {
    {10, 1, 1},
    {99, 10, 10},
    {100, 81, 10},
    {199, 31, 51},
    {200, 81, 51},
    {499, 51, 51},
    {500, 81, 51},
    {999, 61, 51},
    {1000, 81, 41},
    {1999, 71, 31},
    {std::numeric_limits<int>::max(), 81, 31},
};

}  // namespace

Counter::Counter(Of what, int from, int change)
    : what_(what), shown_(from), remaining_(std::abs(change)), decreasing_(change < 0) {}

void Counter::tick() {
    // Takes the first row whose upTo reaches the remainder: with 250 life left the step is 51, and
    // the next, at 199, is 31.
    const Step& step = *std::ranges::lower_bound(kSteps, remaining_, {}, &Step::upTo);
    advance(std::min(what_ == Of::Life ? step.life : step.attack, remaining_));
}

void Counter::advance(int step) {
    shown_ = std::max(0, sum(shown_, decreasing_ ? -step : step));
    // Reaching 0 drops the rest, so a loss larger than the number still ends.
    remaining_ = shown_ == 0 ? 0 : remaining_ - step;
}

}  // namespace game
