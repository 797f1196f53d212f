// The item tables of the downloaded configuration.
#pragma once

#include <string_view>

#include "Classes/foundation/Engine.h"

namespace game {

class DrawingData;
class Equipment;
class MaterialData;

/// Stores the card and item tables of "GameConfig.txt": "cardall", "baseExp", "cardbase", "eqinfo", "material",
/// "reel" and "pro".
void loadConfigurationTables(const Json& configuration);

/// An object of entries by key. A lookup leaves its record alone when the table lacks the key.
class ItemTable {
public:
    Json table;

protected:
    const Json* find(std::string_view key) const;
};

class EquipeJson : public ItemTable, public Singleton<EquipeJson> {
public:
    void getEquipmentData(std::string_view picId, Equipment& equipment) const;
};

class MaterialJson : public ItemTable, public Singleton<MaterialJson> {
public:
    void getMaterialData(std::string_view picId, MaterialData& material) const;
};

class DrawingJson : public ItemTable, public Singleton<DrawingJson> {
public:
    void getDarwingJson(std::string_view picId, DrawingData& drawing) const;
};

class GroomsPro : public ItemTable, public Singleton<GroomsPro> {
public:
    /// The chance in percent that `pieces` items of a kind (1 to 8) raise a card trained `level` times.
    int getProByTypeAndLevel(int kind, int level, int pieces) const;
    int getMaxGroomByType(int kind) const;
};

}  // namespace game
