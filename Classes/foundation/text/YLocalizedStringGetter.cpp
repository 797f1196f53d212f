/*
 * Keeps one table row per language and uses it to choose the files that fill the dictionaries. The
 * constructor already picks a language, so the country source has to be set before the first use
 * of the shared object. A change of language empties all dictionaries and reloads the interface
 * texts alone; setCardYLocalized must follow to bring the names back. Look-ups and stores take the
 * same mutex, while the plural helpers at the end work from numbers and the current language.
 */
#include "Classes/foundation/text/YLocalizedStringGetter.h"

#include <algorithm>

#include "Classes/foundation/model/DownloadFolder.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Settings.h"

namespace game {
namespace {

constexpr std::string_view kChoiceKey = "LocaType";

struct LanguageRow {
    Language language;
    std::string_view country;
    std::string_view interfaceFile;
    std::string_view settingsFlag;
    std::string_view nameSuffix;
};

// The last row serves every other country.
constexpr std::array<LanguageRow, 5> kLanguages = {{
    {Language::SimplifiedChinese, "CN", "Chinas.plist", "sChinese", "zh"},
    {Language::TraditionalChinese, "TW", "Chinas_tiwan.plist", "tChinese", "zht"},
    {Language::German, "DE", "German_De.plist", "German", "De"},
    {Language::Russian, "RU", "Russian.plist", "Russian", "Ru"},
    {Language::English, "", "English.plist", "English", "zhe"},
}};

// Finds the first row whose given field equals the value, or the last row if none does: country
// "FR" gives English. The identity type keeps `value` out of template deduction, so a std::string
// can be passed for a string_view field. The reference points into the constant table, so it stays
// valid and its address identifies the row.
template <class Value>
const LanguageRow& rowWith(Value LanguageRow::*field, const std::type_identity_t<Value>& value) {
    const auto found = std::ranges::find(kLanguages, value, field);
    return found == kLanguages.end() ? kLanguages.back() : *found;
}

// The static is made on first use, so the source can be set before the shared getter exists.
std::function<std::string()>& countrySource() {
    static std::function<std::string()> source;
    return source;
}

}  // namespace

void YLocalizedStringGetter::setCountrySource(std::function<std::string()> source) {
    countrySource() = std::move(source);
}

void YLocalizedStringGetter::initLocalizedType() {
    const std::string country = countrySource() ? countrySource()() : "";
    log("country {}", country);
    const LanguageRow* row = &rowWith(&LanguageRow::country, country);
    log("nType  {}", static_cast<int>(row->language));
    // A stored 0 means that no choice was made and the country decides. A number without a row,
    // such as 5, falls back to English.
    if (const int choice = settings().getInt(kChoiceKey); choice != 0) {
        row = &rowWith(&LanguageRow::language, static_cast<Language>(choice));
    }

    language_ = row->language;
    // Writes all five flags, comparing rows by address, so the flag of the previous language is
    // cleared as the new one is set.
    for (const LanguageRow& each : kLanguages) settings().setBool(each.settingsFlag, &each == row);
    settings().flush();
    store(Interface, loadPropertyList(row->interfaceFile));
}

void YLocalizedStringGetter::setCardYLocalized() {
    constexpr std::pair<Dictionary, std::string_view> kPrefixes[] = {
        {Cards, "CardName_"},    {Skills, "SkillName_"}, {Equipments, "Eq_Name_"},
        {Materials, "Ma_Name_"}, {Drawings, "Re_Name_"},
    };
    // For German the suffix "De" turns "CardName_" into "CardName_De.plist".
    const std::string_view suffix = rowWith(&LanguageRow::language, language_).nameSuffix;
    for (const auto& [dictionary, prefix] : kPrefixes) {
        store(dictionary, loadPropertyList(downloadPath(format("{}{}.plist", prefix, suffix))));
    }
}

void YLocalizedStringGetter::setLocailzeData() {
    // Emptying first keeps names in the old language from being shown beside the new interface
    // texts.
    releaseArray();
    initLocalizedType();
}

void YLocalizedStringGetter::chooseLanguage(Language language) {
    // Must be stored before the reload, because initLocalizedType reads the choice back from the
    // settings.
    settings().setInt(kChoiceKey, static_cast<int>(language));
    setLocailzeData();
}

void YLocalizedStringGetter::releaseArray() {
    const std::scoped_lock lock(mutex_);
    dictionaries_.fill({});
}

std::string YLocalizedStringGetter::getLocalizedStr() const { return std::to_string(static_cast<int>(language_)); }

Json YLocalizedStringGetter::getSKillDesStr(int skillId) const {
    return skillId == 0 ? Json() : lookUp(Skills, std::to_string(skillId));
}

Json YLocalizedStringGetter::lookUp(Dictionary dictionary, std::string_view key) const {
    std::unique_lock lock(mutex_);
    const bool loaded = dictionaries_[dictionary].isObject();
    Json value = dictionaries_[dictionary][key];
    // The mutex is not recursive, so it is released before reporting; the report can then take as
    // long as it needs without holding up other look-ups. A key is reported only if its dictionary
    // is loaded.
    lock.unlock();
    if (loaded && value.isNull() && !key.empty()) reportMissing(dictionary == Interface ? "text" : "name", key);
    return value;
}

// The callers have loaded the file by the time this runs, so the lock covers just the move.
void YLocalizedStringGetter::store(Dictionary dictionary, Json texts) {
    const std::scoped_lock lock(mutex_);
    dictionaries_[dictionary] = std::move(texts);
}

std::string text(std::string_view key) { return YLocalizedStringGetter::share().getStringByKey(key); }

Language language() { return YLocalizedStringGetter::share().getLocalizedType(); }

RussianCount russianCount(std::int64_t n) {
    const std::int64_t lastTwo = (n < 0 ? -n : n) % 100;
    const std::int64_t last = lastTwo % 10;
    // The teens are tested before the last digit: 112 leaves 12 and takes Many, although it ends
    // in 2, while 22 goes on to Few.
    if (lastTwo >= 11 && lastTwo <= 14) return RussianCount::Many;
    if (last == 1) return RussianCount::One;
    return last >= 2 && last <= 4 ? RussianCount::Few : RussianCount::Many;
}

Language languageOfCountry(std::string_view country) { return rowWith(&LanguageRow::country, country).language; }

const char* russianDaysKey(std::int64_t days) {
    switch (russianCount(days)) {
        case RussianCount::One: return "L_tips_t";
        case RussianCount::Few: return "L_tips_t_2_4";
        case RussianCount::Many: break;
    }
    return "L_tips_t_5";
}

const char* battlesKey(std::int64_t battles) {
    // Outside Russian only exactly 1 takes the singular key; in Russian 21 takes it too.
    if (language() != Language::Russian) return battles == 1 ? "P_j_1" : "P_j";
    switch (russianCount(battles)) {
        case RussianCount::One: return "P_j_1";
        case RussianCount::Few: return "P_j_2_4";
        case RussianCount::Many: break;
    }
    return "P_j";
}

}  // namespace game
