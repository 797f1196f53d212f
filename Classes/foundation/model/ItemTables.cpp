/*
 * Hands sections of the downloaded configuration to the catalogue and the item tables, then
 * answers lookups from them. Each table is a shared object, so loading must come before the first
 * lookup and a reload replaces the entries for everyone. The equipment, material and drawing
 * lookups go through find and fill a record the caller owns, while GroomsPro indexes its table
 * directly by kind and level.
 */
#include "Classes/foundation/model/ItemTables.h"

#include "Classes/foundation/model/CardProfile.h"
#include "Classes/foundation/model/Items.h"

namespace game {

void loadConfigurationTables(const Json& configuration) {
    CardProfile& catalogue = CardProfile::share();
    catalogue.setAllCardsJson(configuration["cardall"]);
    catalogue.setExperienceJson(configuration["baseExp"]);
    catalogue.setGradesJson(configuration["cardbase"]);
    MaterialJson::share().table = configuration["material"];
    DrawingJson::share().table = configuration["reel"];
    EquipeJson::share().table = configuration["eqinfo"];
    GroomsPro::share().table = configuration["pro"];
}

// An empty table is only logged and then treated like a missing key. The pointer leads into the
// table itself, so it must not be kept across a reload.
const Json* ItemTable::find(std::string_view key) const {
    if (table.empty()) log("崩溃,没有下载所有卡牌的json数据");
    return table.has(key) ? &table[key] : nullptr;
}

// An unknown key returns before pic_id is written, so a new record with an empty pic_id shows that
// nothing was found.
void EquipeJson::getEquipmentData(std::string_view picId, Equipment& equipment) const {
    const Json* found = find(picId);
    if (!found) return;
    const Json& entry = *found;
    equipment.pic_id = picId;
    equipment.type = entry["type"].toInt();
    equipment.need_level = entry["need_level"].toInt();
    equipment.hp = entry["hp"].toInt();
    equipment.atk = entry["atk"].toInt();
    equipment.add = entry["add"].toInt();
    equipment.upGold = entry["upgold"].toInt();
    equipment.upadd = entry["upadd"].toInt();
    equipment.saleGold = entry["salegold"].toInt();
    equipment.saleadd = entry["saleadd"].toInt();
}

void MaterialJson::getMaterialData(std::string_view picId, MaterialData& material) const {
    const Json* entry = find(picId);
    if (!entry) return;
    material.pic_id = picId;
    material.sale = (*entry)["sale"].toInt();
}

void DrawingJson::getDarwingJson(std::string_view picId, DrawingData& drawing) const {
    const Json* found = find(picId);
    if (!found) return;
    const Json& entry = *found;
    drawing.pic_id = picId;
    drawing.type = entry["type"].toInt();
    drawing.eqid = entry["eqid"].toString();
    // Slots count from 1 in the table's member names: the first ingredient reads "ma1" and
    // "ma1_num", the fifth "ma5" and "ma5_num".
    for (int slot = 1; DrawingData::Ingredient & material : drawing.materials) {
        material = {entry[format("ma{}", slot)].toString(), entry[format("ma{}_num", slot)].toInt()};
        ++slot;
    }
    drawing.gold = entry["gold"].toInt();
    drawing.stone = entry["stone"].toInt();
    drawing.level = entry["level"].toInt();
    drawing.sale = entry["sale"].toInt();
}

int GroomsPro::getProByTypeAndLevel(int kind, int level, int pieces) const {
    log("{}===值", kind);
    // The table holds the value of one piece, and pieces add up linearly: an entry of 20 with 3
    // pieces gives 60.
    return pieces * table[std::to_string(kind)][std::to_string(level)].toInt();
}

int GroomsPro::getMaxGroomByType(int kind) const { return table[std::to_string(kind)]["maxgroom"].toInt(); }

}  // namespace game
