// What a battle or a sweep has brought. Reading a reply also brings the player's profile up to date.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/foundation/Engine.h"

namespace game {

struct WorldBossState;

struct NewCard {
    std::string id;
    std::string listId;
};

struct NewGroom {
    int kind = 0;
    int count = 0;
};

struct NewCail {
    std::string id;
    std::string listId;
    int count = 0;
};

/// All the drawings of one kind.
struct NewTuzi {
    std::string listId;
    int count = 0;
};

/// The profile's values before the new level.
struct LevelUp {
    int level = 0;
    int life = 0;
    int costLimit = 0;
    int cardLimit = 0;  ///< Deck and bag together.
    int gold = 0;       ///< The level's own reward, which is part of the gold gained.
};

class BattleRewards {
public:
    // One of these is called, once.
    /// A won stage.
    void parseJson(const Json& reply);
    /// A won tower floor.
    void ModeJson(const Json& reply);
    /// A ladder fight, won or lost.
    void PVPOverJson(const Json& reply);
    void readWorldBoss(const WorldBossState& boss);
    void readTowerSweep(const Json& reply);
    void readMapSweep(const Json& reply);

    /// Whether there is more than experience, gold and gems.
    bool hasGoods() const;

    int experience = 0;
    int gold = 0;
    int gems = 0;
    int stones = 0;
    int gifts = 0;
    int towerFloor = 0;
    std::optional<LevelUp> levelUp;
    std::vector<NewCard> cards;
    std::vector<NewCail> materials;
    std::vector<NewTuzi> drawings;
    std::vector<NewGroom> trainingItems;

private:
    /// Gold, experience, stamina and the level.
    void setNewDataInHero(const Json& reply);
    void readStageGoods(const Json& reply);
    void UpLevelJson(const Json& level);
    void CardJson(const Json& list);
    void CailJson(const Json& list);
    void TuzhiJson(const Json& list);
    void readTrainingItems(const Json& list);
};

}  // namespace game
