#pragma once

#include <vector>

#include "engine/core/Json.h"
#include "realm/model/Belongings.h"

namespace realm {

class Player;

/// A bundle to give to a player. Things are named by their catalogue ids.
struct Reward {
    int gold = 0;
    int gems = 0;
    int stone = 0;
    int tickets = 0;
    int friendGifts = 0;
    int stamina = 0;
    int experience = 0;
    std::vector<int> cards;
    std::vector<int> equipment;
    std::vector<int> drawings;
    std::vector<Amount> materials;
    std::vector<Amount> trainingItems;

    /// From a table's object with any of the names above: {"gold": 500, "cards": [7], "materials": [[3, 2]]}.
    static Reward fromJson(const engine::Json& json);
};

/// What a reward became.
struct Granted {
    /// So many pieces were added to the stack `id`, which is `fresh` when the player had none.
    struct Pieces {
        Id id;
        Amount amount;
        bool fresh;
    };

    bool levelGained = false;
    std::vector<Card> cards;
    std::vector<Equipment> equipment;
    std::vector<Drawing> drawings;
    std::vector<Pieces> materials;
    std::vector<Pieces> trainingItems;
};

Granted grant(Player& player, const Reward& reward);

}  // namespace realm
