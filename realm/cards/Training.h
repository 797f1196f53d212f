// Training a card with liquids.
#pragma once

namespace realm {

class Rules;

void installTraining(Rules& rules);

}  // namespace realm
