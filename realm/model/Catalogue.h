#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace realm {

/// So many pieces of a material or a training item.
struct Amount {
    int kind = 0;
    int count = 0;
};

struct CardKind {
    int id = 0;
    int race = 0;
    int stars = 0;
    int cost = 0;
    int life = 0;
    int attack = 0;
    /// Shown in the album: a card that players can come by.
    bool collectable = false;

    bool isExperience() const { return race == 0; }
};

/// The least and the greatest share by which a number grows.
struct Growth {
    double least = 0;
    double most = 0;

    double mean() const { return (least + most) / 2; }
};

/// What all cards of one star grade and rebirth state share.
struct Grade {
    int maxLevel = 0;
    int extraCost = 0;
    float goldPerExperience = 0;
    int rebirthGold = 0;
    Growth life, attack;
    Growth rebirthLife, rebirthAttack;
    float saleRate = 0;
    int salePrice = 0;
};

struct EquipmentKind {
    int id = 0;
    int slot = 0;
    int neededLevel = 0;
    int life = 0;
    int attack = 0;
    int gainPerLevel = 0;
    int upgradeGold = 0;
    int upgradeGoldPerLevel = 0;
    int saleGold = 0;
    int saleGoldPerLevel = 0;
};

struct MaterialKind {
    int id = 0;
    int saleGold = 0;
};

struct DrawingKind {
    int id = 0;
    int equipment = 0;
    std::vector<Amount> materials;
    int gold = 0;
    int stone = 0;
    int level = 0;
    int saleGold = 0;
};

/// The content's tables: "GameConfig.txt", which the client reads too, and those that only the realm reads.
/// Looking up an id that does not exist refuses the request.
class Catalogue {
public:
    /// Throws std::runtime_error when the configuration is missing or damaged.
    explicit Catalogue(const std::string& contentDir);

    const CardKind& card(int id) const;
    const EquipmentKind& equipment(int id) const;
    const MaterialKind& material(int id) const;
    const DrawingKind& drawing(int id) const;

    /// The collectable fighters of a star grade (0: of all), by id.
    std::vector<int> fighters(int stars = 0) const;
    std::vector<int> experienceCards(int stars = 0) const;

    /// `born` is 0, 1 or, for an experience card, -1, whose grade is all zeros.
    Grade grade(int stars, int born) const;
    /// What a card needs to leave this level, and what it gives when it is consumed.
    int experienceToLeave(int stars, int born, int level) const;
    int experienceGiven(int stars, int born, int level) const;

    /// The whole of "GameConfig.txt".
    const engine::Json& config() const { return config_; }
    /// "tables/<name>.json"; throws std::runtime_error when there is none.
    const engine::Json& table(std::string_view name) const;

    std::map<int, CardKind> allCards;
    std::map<int, EquipmentKind> allEquipment;
    std::map<int, MaterialKind> allMaterials;
    std::map<int, DrawingKind> allDrawings;

private:
    const engine::Json& experienceRow(int stars, int born, int level) const;

    std::string contentDir_;
    engine::Json config_;
    std::map<std::pair<int, int>, Grade> grades_;                      // By stars and rebirth state.
    mutable std::map<std::string, engine::Json, std::less<>> tables_;  // Read when first asked for.
};

}  // namespace realm
