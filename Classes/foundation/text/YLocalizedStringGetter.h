// The texts that the player reads, looked up by key in the dictionaries of the chosen language.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "Classes/foundation/Engine.h"

namespace game {

/// The numbers travel as "lan" and are stored under "LocaType".
enum class Language { SimplifiedChinese = 1, TraditionalChinese = 2, English = 3, German = 6, Russian = 8 };

/// Made and changed on the main thread; the look-ups may be called from any thread.
class YLocalizedStringGetter : public Singleton<YLocalizedStringGetter> {
public:
    /// How to ask the host for its country code. The application sets it before the first text is needed.
    static void setCountrySource(std::function<std::string()> source);

    YLocalizedStringGetter() { initLocalizedType(); }

    /// Chooses the language, from "LocaType" or else the country, and loads its interface texts.
    void initLocalizedType();
    /// Loads the downloaded names of cards, skills, equipment, materials and drawings.
    void setCardYLocalized();
    /// Drops every dictionary and chooses the language again. The names stay away until setCardYLocalized.
    void setLocailzeData();
    /// Stores the player's choice under "LocaType", then does as setLocailzeData.
    void chooseLanguage(Language language);
    void releaseArray();

    Language getLocalizedType() const { return language_; }
    /// The language's number in decimal.
    std::string getLocalizedStr() const;

    // Empty when the dictionary is not loaded or lacks the key.
    std::string getStringByKey(std::string_view key) const { return lookUp(Interface, key).asString(); }
    std::string getCardNameStr(std::string_view listId) const { return lookUp(Cards, listId).asString(); }
    std::string getEqNameByKey(std::string_view picId) const { return lookUp(Equipments, picId).asString(); }
    std::string getMaNameByKey(std::string_view picId) const { return lookUp(Materials, picId).asString(); }
    std::string getReNameByKey(std::string_view picId) const { return lookUp(Drawings, picId).asString(); }
    /// The skill's "name" and "desc"; null for a skill that is unknown or 0.
    Json getSKillDesStr(int skillId) const;

private:
    enum Dictionary { Interface, Cards, Skills, Equipments, Materials, Drawings, DictionaryCount };

    Json lookUp(Dictionary dictionary, std::string_view key) const;
    void store(Dictionary dictionary, Json texts);

    Language language_ = Language::English;
    mutable std::mutex mutex_;
    std::array<Json, DictionaryCount> dictionaries_;
};

/// The interface text of a key. A key that the dictionary lacks is reported as missing content.
std::string text(std::string_view key);
/// The language that the game speaks in a country until the player chooses another.
Language languageOfCountry(std::string_view country);
Language language();
/// Russian declines a counted word by the number's last two digits: 1, 21, 101 take the first form; 2 to 4, 22 to 24
/// the second; 0, 5 to 20, 25 to 30 and the teens the third.
enum class RussianCount { One, Few, Many };
RussianCount russianCount(std::int64_t n);
/// The key of the word that follows a number of days in Russian, which declines it with the number.
const char* russianDaysKey(std::int64_t days);
/// The key of the words that follow a number of battles: one, or in Russian declined with the number.
const char* battlesKey(std::int64_t battles);

}  // namespace game
