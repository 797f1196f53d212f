/*
 * Builds equipment, materials and drawings from a table key, and resolves their names and
 * pictures. The constructors let the shared tables fill the new object, so the configuration must
 * be loaded first. The tables also set pic_id, on which names and most picture paths depend; a key
 * they lack leaves it empty.
 */
#include "Classes/foundation/model/Items.h"

#include "Classes/foundation/model/DownloadFolder.h"
#include "Classes/foundation/model/ItemTables.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "engine/core/PropertyList.h"

namespace game {
namespace {

std::string_view sourceListKey(Language language) {
    switch (language) {
        case Language::SimplifiedChinese: return "Hans";
        case Language::TraditionalChinese: return "Hant";
        case Language::Russian: return "Russian";
        case Language::German: return "German";
        // English leaves the switch and shares the final return with values that no case covers.
        case Language::English: break;
    }
    return "English";
}

}  // namespace

Equipment::Equipment(std::string_view picId) { EquipeJson::share().getEquipmentData(picId, *this); }

Ptr<Equipment> Equipment::fromJson(const Json& entry) {
    // The constructor fills in the table's values first; the assignments below then replace hp,
    // atk, upGold and saleGold with those of this piece. In the other order the table would
    // overwrite them.
    Ptr<Equipment> piece = make<Equipment>(entry["pic_id"].toString());
    piece->id = entry["id"].toString();
    piece->level = entry["level"].toInt();
    piece->hp = entry["hp"].toInt();
    piece->atk = entry["atk"].toInt();
    // Both flags start equal, since the entry is the accepted state. A status other than 1 means
    // not worn.
    piece->worn = piece->savedWorn = entry["status"].toInt() == 1;
    piece->upGold = entry["up"].toInt();
    piece->saleGold = entry["sale"].toInt();
    return piece;
}

std::string Equipment::getequipmentname() const { return YLocalizedStringGetter::share().getEqNameByKey(pic_id); }

std::string Equipment::picturePath() const { return downloadPath(format("equipment-{}.png", pic_id)); }

MaterialData::MaterialData(std::string_view instanceId, std::string_view picId, int count)
    : id(instanceId), num(count) {
    // The table supplies pic_id and the sale price; id and num belong to the held stack and come
    // from the caller.
    MaterialJson::share().getMaterialData(picId, *this);
}

std::string MaterialData::getmaNmae() const { return YLocalizedStringGetter::share().getMaNameByKey(pic_id); }

std::string MaterialData::getPicName() const { return downloadPath(format("martial-{}.png", pic_id)); }

std::string MaterialData::getMaterialComeFrom() const {
    const Json sources = loadPropertyList("MaterialComeFrom.plist");
    // A pic_id of "12" looks under "MaterialNumber_12", then under the language's key.
    return sources["MaterialComeFrom"]["MaterialNumber_" + pic_id][sourceListKey(language())].asString();
}

DrawingData::DrawingData(std::string_view picId, std::string_view instanceId) : id(instanceId) {
    DrawingJson::share().getDarwingJson(picId, *this);
}

std::string DrawingData::getName() const { return YLocalizedStringGetter::share().getReNameByKey(pic_id); }

std::string DrawingData::getreelpicName() const { return downloadPath(format("Reel-{}.png", type)); }

}  // namespace game
