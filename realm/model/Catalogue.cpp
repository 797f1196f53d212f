/*
 * Loads the game's content into typed maps and answers lookups from them. The constructor reads
 * the main configuration once and fills the kinds and grades; the experience rows are looked up in
 * the raw JSON on each call, and the other tables are read from disk when first asked for. A
 * damaged file throws a runtime error, while an unknown kind id goes through require and refuses
 * just the request.
 */
#include "realm/model/Catalogue.h"

#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "realm/core/Reply.h"

namespace realm {
namespace {

using engine::Json;

constexpr int kMaterialsPerDrawing = 5;

// A file that cannot be read is treated as empty text, so a missing and a damaged file end in the
// same exception, which names the path.
Json readJson(const std::string& path) {
    std::optional<Json> json = Json::parse(engine::files::read(path).value_or(""));
    if (!json) throw std::runtime_error(engine::format("The content file {} is missing or damaged.", path));
    return *json;
}

CardKind readCard(int id, const Json& row) {
    return {.id = id,
            .race = row["race"].toInt(),
            .stars = row["star"].toInt(),
            .cost = row["cost"].toInt(),
            .life = row["hp"].toInt(),
            .attack = row["atk"].toInt(),
            .collectable = row["show"].toInt() == 1};
}

EquipmentKind readEquipment(int id, const Json& row) {
    return {.id = id,
            .slot = row["type"].toInt(),
            .neededLevel = row["need_level"].toInt(),
            .life = row["hp"].toInt(),
            .attack = row["atk"].toInt(),
            .gainPerLevel = row["add"].toInt(),
            .upgradeGold = row["upgold"].toInt(),
            .upgradeGoldPerLevel = row["upadd"].toInt(),
            .saleGold = row["salegold"].toInt(),
            .saleGoldPerLevel = row["saleadd"].toInt()};
}

MaterialKind readMaterial(int id, const Json& row) { return {.id = id, .saleGold = row["sale"].toInt()}; }

DrawingKind readDrawing(int id, const Json& row) {
    DrawingKind drawing{.id = id,
                        .equipment = row["eqid"].toInt(),
                        .gold = row["gold"].toInt(),
                        .stone = row["stone"].toInt(),
                        .level = row["level"].toInt(),
                        .saleGold = row["sale"].toInt()};
    for (int slot = 1; slot <= kMaterialsPerDrawing; ++slot) {
        // Slot 1 reads "ma1" and "ma1_num", and so on up to 5. Slots without a kind or a count are
        // dropped, so the list may be shorter than five and needs no check for blanks.
        const Amount need{row[engine::format("ma{}", slot)].toInt(), row[engine::format("ma{}_num", slot)].toInt()};
        if (need.kind != 0 && need.count > 0) drawing.materials.push_back(need);
    }
    return drawing;
}

Grade readGrade(const Json& row) {
    // Joins a pair of columns: "hp" takes "min_hp" and "max_hp".
    const auto growth = [&row](const std::string& name) {
        return Growth{row["min_" + name].toDouble(), row["max_" + name].toDouble()};
    };
    return {.maxLevel = row["max"].toInt(),
            .extraCost = row["cost"].toInt(),
            .goldPerExperience = static_cast<float>(row["up_gold"].toDouble()),
            .rebirthGold = row["born_gold"].toInt(),
            .life = growth("hp"),
            .attack = growth("atk"),
            .rebirthLife = growth("hp_born"),
            .rebirthAttack = growth("atk_born"),
            .saleRate = static_cast<float>(row["rate"].toDouble()),
            .salePrice = row["price"].toInt()};
}

// Kind follows from the reader passed in. JSON keys are text, so each is turned into the number
// that serves both as map key and as the entry's own id.
template <class Kind>
std::map<int, Kind> readAll(const Json& table, Kind (*read)(int, const Json&)) {
    std::map<int, Kind> kinds;
    for (const auto& [key, row] : table.members()) kinds[engine::toInt(key)] = read(engine::toInt(key), row);
    return kinds;
}

template <class Kind>
const Kind& lookUp(const std::map<int, Kind>& kinds, int id) {
    // Has to come before at(), whose std::out_of_range would not be the refusal that callers count
    // on.
    require(kinds.contains(id));
    return kinds.at(id);
}

}  // namespace

// The grades need the nested loop because the file groups them by rebirth state and then by stars,
// whereas grades_ is keyed the other way round, stars first.
Catalogue::Catalogue(const std::string& contentDir)
    : contentDir_(contentDir), config_(readJson(contentDir + "/download/configdata/GameConfig.txt")) {
    allCards = readAll(config_["cardall"], readCard);
    allEquipment = readAll(config_["eqinfo"], readEquipment);
    allMaterials = readAll(config_["material"], readMaterial);
    allDrawings = readAll(config_["reel"], readDrawing);
    for (const auto& [born, byStars] : config_["cardbase"].members()) {
        for (const auto& [stars, row] : byStars.members()) {
            grades_[{engine::toInt(stars), engine::toInt(born)}] = readGrade(row);
        }
    }
}

// The reference points into the map, and cards and equipment keep such pointers as their kind.
// Entries of a std::map do not move, so these hold as long as the catalogue lives and the entry is
// not erased.
const CardKind& Catalogue::card(int id) const { return lookUp(allCards, id); }
const EquipmentKind& Catalogue::equipment(int id) const { return lookUp(allEquipment, id); }
const MaterialKind& Catalogue::material(int id) const { return lookUp(allMaterials, id); }
const DrawingKind& Catalogue::drawing(int id) const { return lookUp(allDrawings, id); }

// The map is ordered, so the ids come out ascending. The result is empty when no card of that
// grade qualifies.
std::vector<int> Catalogue::fighters(int stars) const {
    std::vector<int> ids;
    for (const auto& [id, kind] : allCards) {
        if (!kind.isExperience() && kind.collectable && (stars == 0 || kind.stars == stars)) ids.push_back(id);
    }
    return ids;
}

// Unlike fighters(), this does not ask whether a card is collectable.
std::vector<int> Catalogue::experienceCards(int stars) const {
    std::vector<int> ids;
    for (const auto& [id, kind] : allCards) {
        if (kind.isExperience() && (stars == 0 || kind.stars == stars)) ids.push_back(id);
    }
    return ids;
}

// An unknown pair gives a grade of zeros instead of a refusal; makeCard relies on this for
// experience cards, which then keep their base values at every level. It returns by value, as the
// default has no place in the map.
Grade Catalogue::grade(int stars, int born) const {
    const auto found = grades_.find({stars, born});
    return found == grades_.end() ? Grade() : found->second;
}

// Goes by rebirth state, then stars, then level: 3 stars, reborn, level 5 is ["1"]["3"][5]. The
// first two are text keys, the level a number.
const Json& Catalogue::experienceRow(int stars, int born, int level) const {
    return config_["baseExp"][std::to_string(born)][std::to_string(stars)][level];
}

int Catalogue::experienceToLeave(int stars, int born, int level) const {
    return experienceRow(stars, born, level)["up"].toInt();
}

int Catalogue::experienceGiven(int stars, int born, int level) const {
    return experienceRow(stars, born, level)["prov"].toInt();
}

// A table is read from disk once and then kept, so later changes to the file go unnoticed. If
// reading throws, nothing has been stored and the next call tries again. References handed out
// earlier survive the loading of further tables, as insertion into a std::map moves no entry.
const Json& Catalogue::table(std::string_view name) const {
    auto found = tables_.find(name);
    if (found == tables_.end()) {
        found = tables_.emplace(name, readJson(engine::format("{}/tables/{}.json", contentDir_, name))).first;
    }
    return found->second;
}

}  // namespace realm
