// What a reader of each language would catch in the built texts without playing: English left in a translation, a
// blank lost where texts are joined, and half-width punctuation in Chinese.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"

namespace {

using engine::Json;

struct Language {
    const char* name;
    const char* interface;
    const char* suffix;
};

constexpr Language kEnglish{"English", "English.plist", "zhe"};
constexpr Language kTranslations[] = {{"simplified Chinese", "Chinas.plist", "zh"},
                                      {"traditional Chinese", "Chinas_tiwan.plist", "zht"},
                                      {"German", "German_De.plist", "De"},
                                      {"Russian", "Russian.plist", "Ru"}};
constexpr const char* kNameLists[] = {"CardName_", "SkillName_", "Eq_Name_", "Ma_Name_", "Re_Name_"};

Json plist(const std::string& path) {
    return engine::parsePropertyList(engine::files::read(engine::files::contentFolder() + "/" + path).value_or(""));
}

/// Every text of a language, by key: the interface's, then the name lists' as "CardName_7" or "SkillName_7/desc".
std::map<std::string, std::string> textsOf(const Language& language) {
    std::map<std::string, std::string> texts;
    const Json interface = plist(std::string("package/") + language.interface);
    for (const auto& [key, value] : interface.members()) {
        texts[key] = value.toString();
    }
    for (const char* list : kNameLists) {
        const Json names = plist(std::string("download/NewResourceNext/") + list + language.suffix + ".plist");
        for (const auto& [id, value] : names.members()) {
            if (!value.isObject()) texts[list + id] = value.toString();
            for (const auto& [part, text] : value.members()) texts[list + id + "/" + part] = text.toString();
        }
    }
    return texts;
}

bool isChinese(const Language& language) { return std::string(language.suffix).starts_with("zh"); }

// What each language rightly spells as English does.
const std::set<std::string> kSameInEveryLanguage = {
    "M_De",         "M_En",     "M_Ru", "M_ft", "M_zw",  // each language is named in itself
    "Msg_GameName", "Msg_lscs",                          // the game's name
    "Msg_vipBuy",   "VIP_tq",                            // VIP, which every player reads as it is
};
const std::set<std::string> kSameInGerman = {
    // German words, or loans that German players use: Chance, OK, Normal, Events, Shop, Filter, Deck, Auto, Support,
    // Community, Album, Login, vs., Server, Gold, Horn, Arena, Top, Bronze, System, Download, and a fencing term.
    "L_cgl", "L_define", "L_mxms", "L_rmhd", "L_shop", "L_ss", "L_zddl", "L_zdzd", "M_lxkf", "M_yxkf", "M_sjwl", "M_tj",
    "Msg_dljl", "Msg_dui", "Msg_fwq", "P_gold", "P_hj", "P_hjzt", "P_jdc", "P_q", "P_qt", "Msg_xt", "Msg_xt2",
    "Msg_xzdz", "Msg_days", "反手一击", "SkillName_11/name",
    // Names that German spells as English does.
    "CardName_32", "CardName_65", "CardName_69", "CardName_70", "CardName_77", "CardName_78", "CardName_79",
    "CardName_82", "CardName_88", "CardName_92", "CardName_104", "CardName_116", "CardName_123", "CardName_124",
    "CardName_126", "CardName_127", "CardName_128", "CardName_133", "CardName_200"};
const std::set<std::string> kSameInRussian = {"Meg_times"};  // a full stop after a number

TEST(TranslationTest, NoTranslationIsTheEnglishTextUnlessItIsMeantToBe) {
    const auto english = textsOf(kEnglish);
    for (const Language& language : kTranslations) {
        const std::string name = language.name;
        const auto& meant = name == "German"    ? kSameInGerman
                            : name == "Russian" ? kSameInRussian
                                                : kSameInEveryLanguage;
        std::vector<std::string> untranslated;
        for (const auto& [key, text] : textsOf(language)) {
            const bool same =
                english.contains(key) && english.at(key) == text && text.find_first_not_of(' ') != text.npos;
            if (same && !meant.contains(key) && !kSameInEveryLanguage.contains(key)) untranslated.push_back(key);
        }
        EXPECT_THAT(untranslated, testing::IsEmpty()) << name;
    }
}

// A text whose English begins or ends with a blank is a piece that the code joins to a number or a name. A translation
// keeps a blank there, or joins with a mark that needs none ("3-mal", "(20)", "Топ-10").
TEST(TranslationTest, JoinedPiecesKeepTheirBlanksAndNoTextHasTwoInARow) {
    const auto english = textsOf(kEnglish);
    const auto joinsAtStart = [](const std::string& text) {
        return text.empty() || text.find_first_of(" -.,:;!?)") == 0;
    };
    const auto joinsAtEnd = [](const std::string& text) {
        return text.empty() || std::string(" -(\n").find(text.back()) != std::string::npos;
    };
    const auto hasTwoBlanksInside = [](const std::string& text) {
        const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
        return first != text.npos && text.substr(first, last - first + 1).find("  ") != text.npos;
    };
    for (const auto& [key, text] : english) EXPECT_FALSE(hasTwoBlanksInside(text)) << "English " << key;
    for (const Language& language : kTranslations) {
        if (isChinese(language)) continue;
        for (const auto& [key, text] : textsOf(language)) {
            EXPECT_FALSE(hasTwoBlanksInside(text)) << language.name << " " << key;
            if (!english.contains(key) || english.at(key).find_first_not_of(' ') == std::string::npos) continue;
            const std::string& source = english.at(key);
            const std::string where = std::string(language.name) + " " + key + ": " + text;
            EXPECT_TRUE(source.front() != ' ' || joinsAtStart(text)) << where;
            EXPECT_TRUE(source.back() != ' ' || joinsAtEnd(text)) << where;
        }
    }
}

TEST(TranslationTest, ChineseTextsUseFullWidthPunctuation) {
    for (const Language& language : kTranslations) {
        if (!isChinese(language)) continue;
        for (const auto& [key, text] : textsOf(language)) {
            for (std::size_t at = text.find_first_of(",;:?!()"); at != text.npos;
                 at = text.find_first_of(",;:?!()", at + 1)) {
                // Between digits it belongs to the number or the time: 1,000 or 12:30.
                const bool inNumber =
                    at > 0 && at + 1 < text.size() && std::isdigit(text[at - 1]) && std::isdigit(text[at + 1]);
                EXPECT_TRUE(inNumber) << language.name << " " << key << ": " << text;
            }
        }
    }
}

}  // namespace
