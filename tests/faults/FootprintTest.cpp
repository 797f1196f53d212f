#include "tests/faults/VeteranTest.h"

namespace game {
namespace {

class Footprint : public VeteranTest {
protected:
    /// Some twenty changes of screen, from home to home.
    void tour() {
        const std::pair<const char*, const char*> screens[] = {{"cards-03", "L_kpbj"}, {"equip-01", "L_qhzb"},
                                                               {"pub-04", "P_tianti"}, {"friends-05", ""},
                                                               {"store-06", ""},       {"menu-18", ""}};
        for (const auto& [row, caption] : screens) {
            go(row, caption);
            goHome();
        }
        const int won = realm.requestCount("taskreward_.php");
        makeBattlesShort();
        enterStage();
        finishBattle([&] { return realm.requestCount("taskreward_.php") > won; });
        goHome();
    }

    void goHome() {
        // The search for the way home ends in the card menu.
        support::findWayHome(player);
        goBack();
        player.skip(20);
    }
};

TEST_F(Footprint, StaysFlatOverHundredsOfScreens) {
    beVeteran();
    startAtHome();
    tour();
    tour();
    const int objects = Ref::liveObjects();
    const std::size_t textures = director().renderer().textureBytes();

    constexpr int kTours = 10;
    for (int i = 0; i < kTours; ++i) tour();
    // What the battles win stays in the profile: a few records each.
    EXPECT_LE(Ref::liveObjects(), objects + 3 * kTours);
    EXPECT_LE(director().renderer().textureBytes(), textures + textures / 20);
}

}  // namespace
}  // namespace game
