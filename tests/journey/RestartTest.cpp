// The game is killed before every move of the tutorial, and must let the player go on after each.
#include <filesystem>
#include <list>
#include <map>

#include "Classes/foundation/model/Hero.h"
#include "engine/core/Files.h"
#include "tests/journey/Newcomer.h"
#include "tests/support/Device.h"
#include "tests/support/GameTest.h"
#include "tests/support/LocalRealm.h"

namespace journey {
namespace {

using game::hero;

struct Stretch {
    int level;
    /// The home screen's row behind which the level's lesson lies.
    const char* lessonRow;
    engine::Size frame;

    friend void PrintTo(const Stretch& stretch, std::ostream* out) { *out << "level " << stretch.level; }
};

constexpr int kTowerLevel = 10;
constexpr engine::Size kLong{1136, 640};
constexpr engine::Size kNarrow{1024, 768};

constexpr Stretch kStretches[] = {
    {1, "cards-03", kLong}, {2, "map-02", kNarrow},   {3, "cards-03", kLong}, {4, "equip-01", kNarrow},
    {5, "store-06", kLong}, {6, "cards-03", kNarrow}, {7, "equip-01", kLong}, {kTowerLevel, "cards-03", kNarrow},
};

/// A data folder's files by name, without the downloads. The realm keeps its database there too.
using Files = std::map<std::string, std::string>;

Files readFiles(const std::string& folder) {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The database rebuilds its "-shm" index.
        if (!entry.is_regular_file() || entry.path().string().ends_with("-shm")) continue;
        files[entry.path().filename()] = engine::files::read(entry.path().string()).value();
    }
    return files;
}

/// What a kill leaves behind.
struct Remains {
    std::string move;
    double time;
    Files files;
};

class Restart : public support::GameTest, public testing::WithParamInterface<Stretch> {
protected:
    ~Restart() override { player.quit(); }

    void startOn(const Files& files) {
        player.quit();
        const std::string& folder = folders_.emplace_back().path();
        for (const auto& [name, content] : files) engine::files::write(folder + "/" + name, content);
        realm::Options options = support::realmOptionsFor(player);
        options.dataDir = folder;
        ownRealm_.emplace(options);
        player.setup.server = ownRealm_->url();
        player.setup.dataFolder = folder;
        player.start();
    }

    /// Plays through the level once. Moves between which nothing was stored leave the same remains.
    std::vector<Remains> playThrough(int level) {
        std::vector<Remains> all;
        bool passed = false;
        Newcomer newcomer(player);
        newcomer.beforeMove = [&](const Newcomer::Move& move) {
            passed = move.level > level;
            if (move.level != level) return;
            Files files = readFiles(player.dataFolder());
            if (all.empty() || files != all.back().files) all.push_back({move.name(), player.now(), std::move(files)});
        };
        startOn({});
        newcomer.playUntil([&] { return passed || hasFinishedTutorial(); }, "the level's end");
        return all;
    }

    /// He looks for the lesson that was cut short, and then wins a stage or ends the tutorial.
    void goOnFrom(const Remains& remains, const Stretch& stretch) {
        startOn(remains.files);
        player.setClock(remains.time);
        player.logIn();
        player.wait(0.5);
        const int stage = hero().taskNum;
        Newcomer newcomer(player);
        newcomer.playUntil([&] { return !newcomer.isOn("news"); }, "the home screen");
        if (newcomer.isOn("home")) newcomer.tapRow(stretch.lessonRow);
        if (stretch.level == kTowerLevel) {
            newcomer.playUntil(hasFinishedTutorial, "the tutorial's end");
        } else {
            newcomer.playUntil([&] { return hero().taskNum > stage; }, "the next stage");
        }
    }

private:
    std::list<support::TemporaryFolder> folders_;
    std::optional<realm::Realm> ownRealm_;
};

TEST_P(Restart, AtAnyMoveLeavesAGameThatGoesOn) {
    player.setup.frame = GetParam().frame;
    const std::vector<Remains> all = playThrough(GetParam().level);
    EXPECT_GT(all.size(), 1U);
    for (const Remains& remains : all) {
        engine::log("Restarting before {}", remains.move);
        EXPECT_NO_THROW(goOnFrom(remains, GetParam())) << "killed before " << remains.move;
    }
}

INSTANTIATE_TEST_SUITE_P(At, Restart, testing::ValuesIn(kStretches),
                         [](const auto& stretch) { return "Level" + std::to_string(stretch.param.level); });

}  // namespace
}  // namespace journey
