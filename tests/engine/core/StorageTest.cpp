#include "engine/core/PropertyList.h"
#include "engine/core/Settings.h"
#include "tests/engine/core/ScratchFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Storage = ScratchFolderTest;

TEST_F(Storage, AFailedWriteLeavesNothingBehind) {
    ASSERT_TRUE(files::createDirectories(path("taken/inner")));
    EXPECT_FALSE(files::write(path("taken"), "x"));
    EXPECT_FALSE(files::read("taken"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);

    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(files::write(path("file"), bytes));
    EXPECT_EQ(files::read("file"), bytes);
}

TEST_F(Storage, AMissingListIsLoggedOnce) {
    EXPECT_TRUE(loadPropertyList("absent.plist").isNull());
    loadPropertyList("absent.plist");
    EXPECT_EQ(logged(), "Missing or damaged list: absent.plist\n");
}

TEST_F(Storage, SettingsSurviveARestart) {
    settings().setBool("Music", false);
    settings().setInt("ReTime", -1);
    settings().setString("backScene", "MainScene");
    Settings::releaseShare();
    EXPECT_FALSE(settings().getBool("Music", true));
    EXPECT_EQ(settings().getInt("ReTime"), -1);
    EXPECT_EQ(settings().getString("backScene"), "MainScene");
    EXPECT_EQ(settings().getInt("absent", 7), 7);
}

TEST_F(Storage, DamagedSettingsAreKeptAside) {
    for (const char* damage : {"{\"first", "{\"second"}) {
        files::write(path("settings.json"), damage);
        settings().setInt("fresh", 1);
        Settings::releaseShare();
    }
    EXPECT_EQ(files::read("settings.json.damaged"), "{\"first");
    EXPECT_EQ(files::read("settings.json.damaged2"), "{\"second");
    EXPECT_EQ(settings().getInt("fresh"), 1);
}

TEST_F(Storage, ASecretIsUnreadableWithoutItsKey) {
    settings().setSecret("password", "opensesame");
    Settings::releaseShare();
    EXPECT_THAT(*files::read("settings.json"), Not(HasSubstr("opensesame")));
    EXPECT_EQ(fs::status(path("settings.json.key")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(settings().getSecret("password"), "opensesame");

    files::write(path("settings.json.key"), std::string(32, 'x'));
    EXPECT_EQ(settings().getSecret("password"), "");
}

}  // namespace
}  // namespace engine
