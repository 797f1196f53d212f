// BRAKENHOLD_MONKEY_EVENTS sets the length of each run, and BRAKENHOLD_MONKEY_SEED its seed.
#include <cstdlib>
#include <iostream>

#include "tests/faults/Monkey.h"
#include "tests/faults/VeteranTest.h"
#include "tests/faults/WayOut.h"

namespace game {
namespace {

// The fallback counts only when the variable is not set at all.
int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? toInt(value) : fallback;
}

// One place to let the monkey loose. An empty `way` stays on the home screen. The name becomes
// part of the test's name, so it must be unique and hold only letters, digits and underscores.
struct Start {
    const char* name;
    /// The row of the frame bar, or the picture, that leads there from the home screen; then a button's caption.
    std::string_view way{};
    // Used with a row only; a start that goes through a picture leaves it empty.
    std::string_view captionKey{};
};

constexpr Start kStarts[] = {
    {"Home"},
    {"Map", "map-02", "L_bozz"},
    {"Tower", "map-02", "L_mst"},
    {"Boss", "main-bossBN.png"},
    {"Ladder", "pub-04", "P_tianti"},
    {"Arena", "pub-04", "P_jdc"},
    {"Cards", "cards-03"},
    {"Deck", "cards-03", "L_kpbj"},
    {"CardUpgrade", "cards-03", "L_kpsj"},
    {"Equipment", "equip-01"},
    {"Friends", "friends-05"},
    {"Shop", "store-06"},
    {"Awards", "main-bonus.png"},
    {"SystemMenu", "menu-18"},
};

class MonkeyTest : public VeteranTest {
protected:
    // The game and the monkey share one seed, so the printed number is enough to repeat both.
    // seed_ has its value before this body runs, though it is declared further down.
    MonkeyTest() { player.setup.seed = seed_; }

    void letLoose(bool mustFindHome) {
        // Said first, since a crash leaves no chance to.
        std::cout << "BRAKENHOLD_MONKEY_SEED=" << seed_ << std::endl;
        support::Monkey monkey(player, seed_);
        try {
            monkey.play(setting("BRAKENHOLD_MONKEY_EVENTS", 300));
            if (mustFindHome) support::findWayHome(player);
        } catch (const support::Stuck& stuck) {
            // Does not end the function, so the number of events is still printed below.
            ADD_FAILURE() << "Seed " << seed_ << ": " << stuck.what();
        }
        std::cout << monkey.eventsPlayed() << " events played" << std::endl;
    }

private:
    const int seed_ = setting("BRAKENHOLD_MONKEY_SEED", 1);
};

TEST_F(MonkeyTest, FirstStart) {
    player.start();
    letLoose(false);
}

TEST_F(MonkeyTest, InMidTutorial) {
    // Varies the level with the seed: seed 1 gives level 3, and nextStage[0] becomes 4.
    const int level = 2 + player.setup.seed % 9;
    arrange([level](realm::Player& me) {
        me.setLevel(level);
        me.nextStage[0] = level + 1;
        me.guided = false;
    });
    player.rememberAccount(account().account, account().password);
    player.logIn();
    letLoose(false);
}

TEST_F(MonkeyTest, Pauper) {
    arrange([](realm::Player& me) { me.balances = {}; });
    startAtHome();
    letLoose(true);
}

class VeteranMonkeyTest : public MonkeyTest, public testing::WithParamInterface<Start> {};

TEST_P(VeteranMonkeyTest, From) {
    const Start& start = GetParam();
    beVeteran();
    startAtHome();
    // The ending tells a picture from a row of the frame bar: "main-bonus.png" is tapped as an
    // icon, while "map-02" goes through `go` with its caption.
    if (start.way.ends_with(".png")) {
        tapIcon(start.way);
    } else if (!start.way.empty()) {
        go(start.way, start.captionKey);
    }
    letLoose(true);
}

// The first argument is empty, so the tests carry no prefix: VeteranMonkeyTest.From/Map.
INSTANTIATE_TEST_SUITE_P(, VeteranMonkeyTest, testing::ValuesIn(kStarts),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
