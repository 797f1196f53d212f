// The game's process is killed in the middle of its work, and started again on what it left behind.
#include <filesystem>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "tests/support/Device.h"
#include "tests/support/GameTest.h"
#include "tests/support/SecondPlayer.h"

namespace {

using namespace engine;
using support::SecondPlayer;

class Killed : public support::GameTest {
protected:
    Killed() { support::installPack(folder.path(), {1136, 640}); }

    // Runs the commands in a game process of its own on the fixture's folder and kills it once
    // `moment` holds. `moment` is asked again after the kill, so it must stay true once reached,
    // as a request count above a number does.
    void killDuring(const std::vector<std::string>& commands, const std::function<bool()>& moment) {
        SecondPlayer game(realm, folder.path());
        for (const std::string& command : commands) game.begin(command);
        // The deadline turns a moment that never comes into a failed test instead of an endless
        // wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (!moment() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Killed before the check, so that the process is gone whether or not the check fails.
        game.kill();
        ASSERT_TRUE(moment());
    }

    // Outlives the games started in a test, so the second start finds what the first one left.
    support::TemporaryFolder folder;
};

TEST_F(Killed, DuringADownloadLeavesOnlyWholeFiles) {
    std::vector<std::string> names;
    for (int card = 1; card <= 60; ++card) names.push_back(format("cards-{:03}.png", card));
    const auto pathOf = [this](const std::string& name) { return folder.path() + "/CardResource/" + name; };
    const auto isWhole = [&](const std::string& name) {
        return files::read(pathOf(name)) == files::read(files::contentFolder() + "/download/NewResourceNext/" + name);
    };
    for (const std::string& name : names) ASSERT_TRUE(std::filesystem::remove(pathOf(name)));

    // names[20] is cards-021.png: the kill comes once that card has been asked for, however far
    // its download has got.
    killDuring({"until text L_starGame"}, [&] { return realm.requestCount(names[20]) > 0; });
    std::vector<std::string> kept;
    std::ranges::copy_if(names, std::back_inserter(kept),
                         [&](const auto& name) { return files::exists(pathOf(name)); });
    EXPECT_TRUE(std::ranges::all_of(kept, isWhole));

    SecondPlayer(realm, folder.path()).run("until text L_starGame");
    EXPECT_TRUE(std::ranges::all_of(names, isWhole));
    // The realm counts over both runs, so 1 means that the restart used the file on disk and did
    // not ask again.
    for (const std::string& name : kept) EXPECT_EQ(realm.requestCount(name), 1) << name;
}

TEST_F(Killed, WhileANewPlayerIsSavedKeepsTheAccount) {
    killDuring({"until text L_starGame", "tap text L_starGame"},
               [this] { return realm.requestCount("RegisterHeroInfo_.php") > 0; });

    SecondPlayer game(realm, folder.path());
    game.run("until text L_starGame");
    game.run("tap text L_starGame");
    game.run("until picture gem_BN.png");
    // Both counts span the two runs: the account is registered once, and the second start logs in
    // with it instead of making another.
    EXPECT_EQ(realm.requestCount("RegisterAccount.php"), 1);
    EXPECT_EQ(realm.requestCount("LoginHeroInfo_.php"), 1);
}

TEST_F(Killed, WritesCutShortAreClearedAwayAtTheNextStart) {
    const std::string data = folder.path() + "/", downloads = data + "CardResource/";
    const std::vector<std::string> torn{data + "settings.json.partial-Ab12Cd", downloads + "receipt.partial-0aZ9yx",
                                        downloads + "cards-001.png.partial-q1w2e3"};
    for (const std::string& path : torn) ASSERT_TRUE(files::write(path, std::string(120'000, 'x')));

    SecondPlayer(realm, folder.path()).run("until text L_starGame");
    for (const std::string& path : torn) EXPECT_FALSE(files::exists(path)) << path;
    // The whole file beside a torn one of the same name has to survive the clearing.
    EXPECT_TRUE(files::exists(downloads + "cards-001.png"));
}

}  // namespace
