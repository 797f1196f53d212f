/*
 * Checks what is on disk after writes that succeed, fail or are killed halfway, and what settings
 * make of it later. Every test runs in its own scratch folder, where path() gives full names and
 * files::read() takes names relative to the folder. Dropping the shared settings stands for a
 * restart, because the next use has to load them from the file.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <thread>

#include "engine/core/PropertyList.h"
#include "engine/core/Settings.h"
#include "tests/engine/core/ScratchFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Storage = ScratchFolderTest;

TEST_F(Storage, AFailedWriteLeavesNothingBehind) {
    // A folder that is not empty cannot be replaced by a file, so the write fails at a late step.
    // The single entry left shows that no temporary file remains.
    ASSERT_TRUE(files::createDirectories(path("taken/inner")));
    EXPECT_FALSE(files::write(path("taken"), "x"));
    EXPECT_FALSE(files::read("taken"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);

    // The length is given because the text would otherwise end at its zero byte.
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(files::write(path("file"), bytes));
    EXPECT_EQ(files::read("file"), bytes);
}

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST_F(Storage, WhatAKilledWriteLeavesIsClearedAwayAndNothingElse) {
    ASSERT_TRUE(files::write(path("settings.json"), "kept"));
    const pid_t writer = ::fork();
    // The child leaves through _exit, so that it runs neither the rest of the test nor the
    // fixture's destructor, which would delete the folder under the parent.
    if (writer == 0) {
        // 256 MiB take long enough for the parent to see a second name appear and kill the writer
        // before it is done.
        files::write(path("settings.json"), std::string(std::size_t{1} << 28, 'x'));
        ::_exit(0);
    }
    while (namesIn(folder).size() == 1) std::this_thread::yield();
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    // One name is the old file, the other the unfinished write.
    ASSERT_EQ(namesIn(folder).size(), 2);

    // Names that nearly look like an unfinished write: endings of none, three or seven characters,
    // a dot within the ending, a capital letter. The folder below has a fitting name but is no
    // file. None of them may be removed.
    std::set<std::string> others{"a.partial-", "a.partial-abc", "a.partial-abcdefg", "a.partial-abc.ef",
                                 "a.Partial-abcdef"};
    for (const std::string& name : others) ASSERT_TRUE(files::write(path(name), "other"));
    ASSERT_TRUE(files::createDirectories(path("folder.partial-abcdef")));
    files::removeUnfinishedWrites(folder);
    others.insert({"settings.json", "folder.partial-abcdef"});
    EXPECT_EQ(namesIn(folder), others);
    EXPECT_EQ(files::read("settings.json"), "kept");
}

TEST_F(Storage, AMissingListIsLoggedOnce) {
    EXPECT_TRUE(loadPropertyList("absent.plist").isNull());
    loadPropertyList("absent.plist");
    // Comparing the whole log shows that the second attempt added no line.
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

// Using the settings makes them load the damaged file, which is moved aside before a new one is
// written. In the second round the name ending in ".damaged" is taken, so a number is added
// instead of overwriting the first copy.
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
    // The key lies in a file of its own that its owner alone may read and write.
    EXPECT_EQ(fs::status(path("settings.json.key")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(settings().getSecret("password"), "opensesame");

    // There is no restart after this, so the key has to be read from its file again for the next
    // call. With another key the secret reads as empty, the same as one that was never set.
    files::write(path("settings.json.key"), std::string(32, 'x'));
    EXPECT_EQ(settings().getSecret("password"), "");
}

}  // namespace
}  // namespace engine
