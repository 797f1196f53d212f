// Which cards the filter works on.
#pragma once

namespace game {

enum class FilterMode {
    Deck = 0,
    Bag = 1,
    RebirthCandidates = 2,
    RebirthMaterials = 3,
    GivenCards = 4,
};

}  // namespace game
