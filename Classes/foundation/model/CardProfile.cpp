/*
 * Turns the downloaded configuration into tables that the rest of the game looks up by catalogue
 * id, star and rebirth state. The setters must run first: until then card lookups fail and grade
 * numbers come from an empty Json. Card records are found through `find`, grade numbers through
 * `grade`, and picture paths depend only on the ids in the file list.
 */
#include "Classes/foundation/model/CardProfile.h"

#include <algorithm>
#include <tuple>

#include "Classes/foundation/model/DownloadFolder.h"
#include "engine/core/PropertyList.h"

namespace game {
namespace {

constexpr int kFallbackPicture = 1;

CardData readData(const std::string& listId, const Json& entry) {
    CardData data;
    data.list_id = listId;
    data.race = static_cast<Race>(entry["race"].toInt());
    data.hp = entry["hp"].toInt();
    data.atk = entry["atk"].toInt();
    data.star = entry["star"].toInt();
    data.cost = entry["cost"].toInt();
    data.type = entry["type"].toInt();
    // With -1 an experience card falls outside the grade tables, so it has no rebirth surcharge
    // and no maximum level.
    data.born = data.isExperienceCard() ? kBornExperienceCard : 0;
    return data;
}

CardSkill readSkills(const Json& entry) {
    // The first skill is given no unlock level, since it always works.
    return {{{{entry["skil1"].toInt()},
              {entry["skil2"].toInt(), entry["un_2"].toInt()},
              {entry["skil3"].toInt(), entry["un_3"].toInt()}}}};
}

}  // namespace

void CardProfile::setAllCardsJson(const Json& cards) {
    entries_.clear();
    album_.clear();
    for (const auto& [listId, entry] : cards.members()) {
        const CardData data = readData(listId, entry);
        entries_[listId] = {data, readSkills(entry)};
        // The race is cast from an unchecked number, so this test turns away unknown values as
        // well as experience cards. Cards kept out of the album can still be looked up.
        const bool fighter = data.race >= Race::Protoss && data.race <= Race::Terran;
        if (fighter && data.star >= 1 && data.star <= kMaxStar && entry["show"].toInt() == 1) album_.push_back(listId);
    }
    // Compares ids as numbers, so "9" comes before "10", unlike in the map, which orders them as
    // text.
    std::ranges::sort(album_, {}, [this](const std::string& listId) {
        const CardData& data = entries_.at(listId).data;
        return std::tuple(data.race, data.star, toInt(listId));
    });
}

void CardProfile::setGradesJson(const Json& grades) {
    // Must be stored before the loop, as `grade` reads from it. A reborn card of five stars then
    // has its surcharge at [1][4].
    grades_ = grades;
    for (const int born : {0, 1}) {
        for (int star = 1; star <= kMaxStar; ++star) rebirthCosts_[born][star - 1] = grade(star, born)["cost"].toInt();
    }
}

bool CardProfile::setCardDonwloadFinish() {
    const Json ids = loadPropertyList(keptFilePath(keptFile::kFileList))["CardID"];
    for (const Json& id : ids.items()) pictureIds_.insert(id.toInt());
    // An empty list still counts as read; only a missing or different value gives false.
    return ids.isArray();
}

const CardProfile::Entry* CardProfile::find(std::string_view listId) const {
    if (const auto found = entries_.find(listId); found != entries_.end()) return &found->second;
    if (entries_.empty()) {
        log("崩溃,没有下载所有卡牌的json数据");
    } else {
        log("没有找到卡牌:{}", listId);
    }
    return nullptr;
}

bool CardProfile::getCardDataFromProfile(std::string_view listId, CardData& data) const {
    const Entry* entry = find(listId);
    // Overwrites all but the loan marks: a card that already had an instance id, level or
    // experience loses them to the catalogue's blanks.
    if (entry) data.copyData(entry->data);
    return entry != nullptr;
}

bool CardProfile::getCardSkillFromProfile(std::string_view listId, CardSkill& skills) const {
    const Entry* entry = find(listId);
    if (entry) skills = entry->skills;
    return entry != nullptr;
}

int CardProfile::getUpgradeExp(int star, int level, int born, bool need) const {
    return experience_[std::to_string(born)][std::to_string(star)][level][need ? "up" : "prov"].toInt();
}

const Json& CardProfile::grade(int star, int born) const {
    // Static, because the function returns a reference that must outlive the call.
    static const Json kNone;
    return born == 0 || born == 1 ? grades_[std::to_string(born)][std::to_string(star)] : kNone;
}

float CardProfile::ratio(int star, int born, std::string_view key) const {
    return static_cast<float>(grade(star, born)[key].toDouble());
}

int CardProfile::getPicIdFromCardName(std::string_view listId) const {
    const int number = toInt(listId);
    return pictureIds_.contains(number) ? number : 0;
}

std::string CardProfile::picturePath(std::string_view listId, std::string_view ending) const {
    const int number = getPicIdFromCardName(listId);
    // Card 7 with "_s.png" gives "cards-007_s.png"; if its picture wasn't delivered, the name is
    // "cards-001_s.png".
    return downloadPath(format("cards-{:03}{}", number != 0 ? number : kFallbackPicture, ending));
}

}  // namespace game
