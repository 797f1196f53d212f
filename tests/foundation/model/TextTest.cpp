/*
 * Checks how the text layer picks a language, which names are loaded beside it, what a missing key
 * yields and how Russian day counts decline. The fixture packages five small plists whose single
 * entry holds the file's own name, so a lookup of "key" tells which language is loaded. Most tests
 * act on the shared YLocalizedStringGetter, so what one of them installs there has to be taken
 * back in TearDown.
 */
#include <thread>

#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "engine/core/Settings.h"
#include "tests/foundation/model/ModelTest.h"

namespace game {
namespace {

class TextTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // format turns doubled braces into single ones, so English.plist holds {"key": "English"}.
        for (const char* name : {"Chinas", "Chinas_tiwan", "English", "German_De", "Russian"}) {
            package(format("{}.plist", name), format(R"({{"key": "{}"}})", name));
        }
    }

    void TearDown() override {
        // The tests install lambdas that refer to their own locals, so both hooks are emptied
        // before anything can call them after the test body has ended.
        YLocalizedStringGetter::setCountrySource({});
        setMissingWatcher({});
        ModelTest::TearDown();
    }

    static YLocalizedStringGetter& texts() { return YLocalizedStringGetter::share(); }
};

TEST_F(TextTest, ThePlayersChoiceBeatsTheCountry) {
    // Choice 0 leaves the decision to the country, whose code is matched by case: "CN" gives
    // Chinese, "cn" falls back to English. Any other choice wins over the country, and 5 ends at
    // English with number 3.
    const struct {
        const char* country;
        int choice;
        const char* number;
        const char* file;
        std::string_view flag;
    } cases[] = {
        {"CN", 0, "1", "Chinas", "sChinese"},  {"TW", 0, "2", "Chinas_tiwan", "tChinese"},
        {"DE", 0, "6", "German_De", "German"}, {"RU", 0, "8", "Russian", "Russian"},
        {"cn", 0, "3", "English", "English"},  {"CN", 3, "3", "English", "English"},
        {"CN", 5, "3", "English", "English"},  {"", 6, "6", "German_De", "German"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(format("{} {}", row.country, row.choice));
        // Country and setting must both be in place before setLocailzeData, which works out the
        // language from them.
        YLocalizedStringGetter::setCountrySource([&] { return row.country; });
        settings().setInt("LocaType", row.choice);
        texts().setLocailzeData();
        EXPECT_EQ(texts().getLocalizedStr(), row.number);
        EXPECT_EQ(text("key"), row.file);
        // All five flags are read for each row, so a flag left over from the row before would
        // fail.
        for (const char* flag : {"sChinese", "tChinese", "English", "German", "Russian"}) {
            EXPECT_EQ(settings().getBool(flag), flag == row.flag);
        }
    }
}

TEST_F(TextTest, NamesComeWithTheLoginSceneAndGoWithTheLanguage) {
    deliver("CardName_De.plist", R"({"9": "Ritter"})");
    deliver("SkillName_De.plist", R"({"19": {"name": "Feuerball"}})");
    package("MaterialComeFrom.plist", R"({"MaterialComeFrom": {"MaterialNumber_5": {"German": "Turm"}}})");
    texts().chooseLanguage(Language::German);
    // Choosing a language does not load the card names; setCardYLocalized does.
    EXPECT_EQ(Card("9").name(), "");

    texts().setCardYLocalized();
    EXPECT_EQ(Card("9").name(), "Ritter");
    EXPECT_EQ(texts().getSKillDesStr(19)["name"].asString(), "Feuerball");
    EXPECT_EQ(Material("5").getMaterialComeFrom(), "Turm");

    texts().chooseLanguage(Language::English);
    EXPECT_EQ(Card("9").name(), "");
}

TEST_F(TextTest, AMissingKeyIsEmptyAndReported) {
    std::vector<std::string> missing;
    setMissingWatcher([&](std::string_view, std::string_view name) { missing.emplace_back(name); });
    EXPECT_EQ(text("absent"), "");
    EXPECT_THAT(missing, ElementsAre("absent"));
}

TEST(RussianDays, DeclineWithTheNumber) {
    // The last two digits decide: 21 and 121 go with 1, but 11 and 111 take the form of 5, as do
    // 12 to 14 and 112.
    const struct {
        std::int64_t days;
        const char* key;
    } cases[] = {{0, "L_tips_t_5"},  {1, "L_tips_t"},       {2, "L_tips_t_2_4"},  {4, "L_tips_t_2_4"},
                 {5, "L_tips_t_5"},  {11, "L_tips_t_5"},    {12, "L_tips_t_5"},   {14, "L_tips_t_5"},
                 {21, "L_tips_t"},   {22, "L_tips_t_2_4"},  {24, "L_tips_t_2_4"}, {25, "L_tips_t_5"},
                 {30, "L_tips_t_5"}, {31, "L_tips_t"},      {111, "L_tips_t_5"},  {112, "L_tips_t_5"},
                 {121, "L_tips_t"},  {1002, "L_tips_t_2_4"}};
    for (const auto& [days, key] : cases) EXPECT_STREQ(russianDaysKey(days), key) << days;
}

TEST_F(TextTest, AnotherThreadMayLookUpWhileTheLanguageChanges) {
    texts();
    // The jthread's destructor requests the stop and joins, so the reader is gone before TearDown
    // runs.
    const std::jthread reader([](const std::stop_token& stop) {
        while (!stop.stop_requested()) EXPECT_THAT(text("key"), testing::AnyOf("", "English", "Russian"));
    });
    for (int i = 0; i < 20; ++i) texts().chooseLanguage(i % 2 ? Language::English : Language::Russian);
}

}  // namespace
}  // namespace game
