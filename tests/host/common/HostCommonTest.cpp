/*
 * Checks option parsing, the country chosen for a locale, text limits, test receipts and the data
 * folder. The first four call free functions on fixed inputs, while a scratch fixture gives the
 * folder tests a place to write. Bad input is expected to throw a std::runtime_error whose text
 * names the cause.
 */
#include "engine/core/Json.h"
#include "host/common/DataFolder.h"
#include "host/common/Device.h"
#include "host/common/Options.h"
#include "host/common/TestStore.h"
#include "tests/engine/core/ScratchFolder.h"

namespace host {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Puts a program name first, as parseOptions takes the argc and argv of a main function.
std::optional<Options> parse(std::vector<const char*> arguments, bool takesSeed = false) {
    arguments.insert(arguments.begin(), "game");
    return parseOptions({.name = "game", .takesSeed = takesSeed}, static_cast<int>(arguments.size()), arguments.data());
}

TEST(HostOptions, AreReadAndTidied) {
    const Options options = *parse(
        {"--server", "http://127.0.0.1:4469/orvandel", "--frame=1024x768", "--country", "de", "--seed", "7"}, true);
    EXPECT_EQ(options.server, "http://127.0.0.1:4469/orvandel/");
    EXPECT_EQ(options.frame, engine::Size(1024, 768));
    EXPECT_EQ(options.country, "DE");
    EXPECT_EQ(options.seed, 7u);
    EXPECT_FALSE(parse({"--version"}));
}

TEST(HostOptions, ABadOneIsNamed) {
    const std::vector<const char*> cases[] = {
        {"--frame", "1136"}, {"--frame", "640x1136"},   {"--frame", "9999x640"}, {"--frame"},  {"--country", "D,"},
        {"--data-dir", ""},  {"--server", "file:///x"}, {"--seed", "1"},         {"--colour"},
    };
    // The option at fault leads each list, so arguments[0] is what the message must contain. The
    // seed is refused because takesSeed is false here.
    for (const auto& arguments : cases) {
        EXPECT_THAT([&] { parse(arguments); }, ThrowsMessage<std::runtime_error>(HasSubstr(arguments[0])));
    }
}

TEST(HostDevice, TheLocalesLanguageChoosesTheCountry) {
    // Chinese needs the region as well as the language, and rue must not pass for ru.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8", "DE"}, {"ru_KZ", "RU"},  {"zh_HK.UTF-8", "TW"}, {"zh_SG", "CN"},
        {"en_DE.UTF-8", "US"}, {"rue_UA", "US"}, {"C", "US"},           {"", "US"},
    };
    for (const auto& [locale, country] : cases) EXPECT_EQ(countryOfLocale(locale), country) << locale;
}

TEST(HostDevice, LengthsCountCharactersNotBytes) {
    EXPECT_FALSE(isTooLong("卡牌", 2));
    EXPECT_TRUE(isTooLong("abc", 2));
    // With a limit of 0, fourteen Cyrillic letters or seven Chinese characters fit, but one Latin
    // letter more does not: a width of 14 where a Chinese character takes two.
    EXPECT_FALSE(isTooLong("Константинович", 0));
    EXPECT_FALSE(isTooLong("一二三四五六七", 0));
    EXPECT_TRUE(isTooLong("一二三四五六七a", 0));
}

TEST(TestStore, EveryOrderIsNew) {
    const auto order = [] { return *engine::Json::parse(makeTestReceipt("gems", "payload").purchase); };
    EXPECT_NE(order()["orderId"].asString(), order()["orderId"].asString());
}

class DataFolderTest : public engine::ScratchFolderTest {};

TEST_F(DataFolderTest, ServesOneCopyAtATimeAndKeepsItsDeviceId) {
    std::string id;
    {
        // The folder stays held until the block ends. Another spelling of its path must meet the
        // same hold, and reopening it afterwards must find the stored id.
        const DataFolder first(path("new/data"));
        id = first.deviceId();
        EXPECT_THAT([&] { DataFolder(path("new/../new/data/")); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
        EXPECT_NE(DataFolder(path("other")).deviceId(), id);
    }
    EXPECT_EQ(DataFolder(path("new/data")).deviceId(), id);
}

TEST_F(DataFolderTest, EachServerHasOneOfItsOwn) {
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DataFolder::usualPath(), "/data/brakenhold");
    // Slashes and colons become underscores, so the dots in an address cannot climb out of the
    // servers folder.
    EXPECT_EQ(DataFolder::usualPath("http://a.example:80/../b/"), "/data/brakenhold/servers/http___a.example_80_.._b_");
}

TEST_F(DataFolderTest, RefusesWhatCannotBeWritten) {
    engine::files::write(path("file"), "");
    for (const char* name : {"file", "file/below"}) {
        EXPECT_THAT([&] { DataFolder(path(name)); }, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write")));
    }
}

}  // namespace
}  // namespace host
