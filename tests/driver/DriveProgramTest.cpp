/*
 * Runs the driver as a separate process, the way a shell user would, and judges it by its exit
 * code and by what it writes. Each call of drive() puts the commands in a file in the test's
 * temporary folder and sends output and errors to files there, which lines() then reads back, so
 * drive() has to come first. A second call in the same test overwrites those files. The last test
 * starts no driver process: it lets a second player join the realm that the test's own game is
 * using.
 */
#include <sys/wait.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "tests/support/Device.h"
#include "tests/support/GameTest.h"
#include "tests/support/SecondPlayer.h"

namespace support {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class DriveProgram : public testing::Test {
protected:
    /// Returns the exit code.
    int drive(const std::string& options, const std::string& commands) {
        // The link leads to the running test binary, so the driver is looked for beside it,
        // whatever the working directory is.
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brakenhold-drive");
        files::write(folder.path() + "/in", commands);
        // Changing folder first makes relative names, such as that of a screenshot, land in the
        // temporary folder. The options stay unquoted so that the shell splits them into separate
        // arguments.
        const std::string line = format("cd '{}' && '{}' {} <in >out 2>err", folder.path(), program.string(), options);
        const int status = std::system(line.c_str());
        // std::system returns a wait status, not an exit code. -1 means that the shell could not
        // be started or did not exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The newline that ends the last line leaves an empty piece after it, which is dropped:
    // "ok\nok\n" gives two lines.
    std::vector<std::string> lines(const char* file) const {
        std::vector<std::string> pieces = split(files::read(folder.path() + "/" + file).value(), '\n');
        if (!pieces.empty()) pieces.pop_back();
        return pieces;
    }

    TemporaryFolder folder;
};

TEST_F(DriveProgram, AnswersEachCommandWithOneLine) {
    EXPECT_EQ(drive("--frame 1024x768 --country DE --seed 5",
                    "until picture login-startBN.png\nback\nbackground\nforeground\ndrag 200 300 400 300\n"
                    "tap text L_zhgl\nwait 0.5\nshot a b.png\ntree\n"),
              0);
    std::vector<std::string> answers = lines("out");
    ASSERT_EQ(answers.size(), 9u);
    // The answer to "tree" is "ok " with the JSON on the same line, so three characters are cut
    // off. It is then removed, leaving eight answers that must be a bare "ok".
    const Json tree = Json::parse(answers.back().substr(3)).value();
    answers.pop_back();
    EXPECT_THAT(answers, testing::Each("ok"));
    EXPECT_EQ(tree[0].dump(), R"({"bounds":[0,0,1136,640],"class":"Scene"})");
    EXPECT_THAT(tree.dump(), HasSubstr(R"("class":"MangerAccount")"));
    EXPECT_TRUE(files::exists(folder.path() + "/a b.png"));
    EXPECT_THAT(lines("err"), ElementsAre());
}

TEST_F(DriveProgram, GoesOnAfterAnErrorAndFailsInTheEnd) {
    const std::vector<std::string> bad{
        "dance",    "wait soon", "wait -1",          "wait nan",         "tap 1",           "tap first 10 10",
        "back now", "type x",    "tap picture none", "tap first text x", "until text L_qx", "shot /none/a"};
    // The valid "wait 0" at the end shows that reading goes on after twelve errors, while the exit
    // code still becomes 1.
    EXPECT_EQ(drive("", join(bad, "\n") + "\nwait 0\n"), 1);
    std::vector<std::string> answers = lines("out");
    ASSERT_EQ(answers.size(), bad.size() + 1);
    EXPECT_EQ(answers.back(), "ok");
    answers.pop_back();
    EXPECT_THAT(answers, testing::Each(StartsWith("error ")));
}

TEST_F(DriveProgram, RefusesABadOptionInOneSentence) {
    for (const char* options : {"--frame wide", "--country germany", "--server ftp://a", "--data-dir /proc/a", "--x"}) {
        // No commands are sent, so the failure can come from the option alone. Its code 2 differs
        // from the 1 of a failed command.
        EXPECT_EQ(drive(options, ""), 2) << options;
        EXPECT_THAT(lines("err"), ElementsAre(StartsWith("brakenhold-drive: "))) << options;
    }
}

class TwoPlayers : public GameTest {};

TEST_F(TwoPlayers, MeetOnOneRealm) {
    startAtHome();
    SecondPlayer ann(realm, realm.createPlayer("Ann"));
    EXPECT_TRUE(ann.sees("Ann"));
    EXPECT_FALSE(ann.sees("Tester"));
    // Here a command that fails is thrown as an exception instead of being written as an "error"
    // line.
    EXPECT_THROW(ann.run("tap picture none.png"), std::runtime_error);
    EXPECT_EQ(realm.requestCount("LoginHeroInfo_.php"), 2);
}

}  // namespace
}  // namespace support
