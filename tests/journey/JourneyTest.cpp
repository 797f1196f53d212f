// The whole road of a new player, from an empty data folder and by touches alone.
#include "Classes/foundation/model/Hero.h"
#include "engine/core/Text.h"
#include "realm/model/Player.h"
#include "tests/journey/Newcomer.h"
#include "tests/support/Device.h"
#include "tests/support/GameTest.h"

namespace journey {
namespace {

using game::hero;

/// Every move that a hand or a compulsory notice asks for. A hand that misses its mark is followed twice.
const std::vector<std::string> kLessons = engine::split(
    "1-map-tap 1-stages-tap 1-battle-drag 1-battle-tap 1-battle-drag 1-battle-tap 1-map-tap 1-cards-tap 1-deck-drag "
    "1-deck-tap 1-map-tap 1-stages-tap 1-battle-drag 1-battle-tap 2-map-tap 2-map-tap 3-map-tap 3-cards-tap "
    "3-deck-tap 4-map-tap 4-equipment-tap 4-wear-drag 4-wear-tap 4-forge-drag 4-forge-tap 4-forge-tap 5-map-tap "
    "5-shop-tap 5-shop-tap 5-box-confirm 5-deck-tap 6-map-tap 6-cards-tap 6-upgrade-drag 6-upgrade-tap "
    "6-upgrade-drag 6-upgrade-drag 6-upgrade-tap 6-upgrade-tap 7-map-tap 7-equipment-tap 7-making-drag 7-making-tap "
    "7-making-tap 7-making-tap 10-box-confirm 10-tower-tap 10-tower-tap 10-cards-tap 10-training-drag "
    "10-training-drag 10-training-tap 10-training-tap",
    ' ');

class Journey : public support::GameTest, public testing::WithParamInterface<const char*> {
protected:
    // Opens a home row and then the entry with the given text, waiting for that text first because
    // the menu takes time to appear.
    void open(const char* row, const char* key) {
        newcomer.tapRow(row);
        player.untilText(key);
        player.tapText(key);
        player.wait(0.5);
    }

    // Waits for the battle layer before it lets the newcomer play, so that he makes no moves on
    // the menu he came from. The pause at the end gives the result screen time to take touches.
    void fightUntil(const char* resultClass) {
        player.until(player.ofClass("GameLayer"));
        newcomer.playUntil([&] { return player.sees(player.ofClass(resultClass)); }, resultClass);
        player.wait(2);
    }

    void visitLadder() {
        open("pub-04", "P_tianti");
        player.tap(player.picture("pvp-Fbn.png").nth(0));
        fightUntil("GameOver");
        // Counts are kept for the whole run, so exactly one also means that the result was not
        // reported twice.
        EXPECT_EQ(realm.requestCount("pvpfinish_.php"), 1);
    }

    void visitArena() {
        open("pub-04", "P_jdc");
        newcomer.tapRow("PVP-23");
        player.tapText("P_mrmf");
        fightUntil("ArenaGameOver");
        player.tapText("L_define");
        EXPECT_EQ(realm.requestCount("arenaOver_.php"), 1);
    }

    void visitBoss() {
        // Taken before the fight, since the reward is checked only as a rise.
        const int gold = hero().gold;
        player.tapPicture("main-bossBN.png");
        player.until(player.ofClass("WorldBoss"));
        player.wait(0.5);
        newcomer.tapRow("PVP-21");
        fightUntil("GameOver");
        EXPECT_GT(hero().gold, gold);
    }

    void visitFriends() {
        open("friends-05", "L_lwh");
        player.tapPicture("main-HUO-closeBN.png");
        EXPECT_GT(realm.requestCount("friend.php"), 0);
    }

    void visitShop() {
        newcomer.tapRow("store-06");
        // Several offers may carry the same caption, so the button is picked by the coins beside
        // it.
        player.tap(player.text("L_buy").near(player.picture("store-coins.png")));
        player.until(player.ofClass("ShowCard"));
        // One draw was bought in the tutorial's shop lesson at level 5 and one just now, so this
        // visit counts on the tutorial having been played.
        EXPECT_EQ(realm.requestCount("buyCard_.php"), 2);
    }

    // Compares what the realm stores with what the game holds in memory. The realm keeps all cards
    // in one list, while the hero splits them into deck, bag and experience cards, so those three
    // are summed.
    void expectRealmAgrees() {
        realm.withPlayer(realm.newestPlayer(), [](realm::Player& me) {
            EXPECT_TRUE(me.guided);
            EXPECT_EQ(me.deck().size(), hero().deck.size());
            EXPECT_EQ(me.cards.size(), hero().deck.size() + hero().bag.size() + hero().experienceCards.size());
            EXPECT_EQ(me.gold(), hero().gold);
            EXPECT_EQ(me.gems(), hero().gems);
        });
    }

    void visitTheRest() {
        for (const auto visit : {&Journey::visitLadder, &Journey::visitArena, &Journey::visitBoss,
                                 &Journey::visitFriends, &Journey::visitShop}) {
            // Each visit starts from a row or picture of the home screen, whatever screen the one
            // before ended on.
            newcomer.goHome();
            (this->*visit)();
        }
        newcomer.goHome();
    }

    // Built from the base fixture's player, which exists by the time this member is made.
    Newcomer newcomer{player};
};

TEST_P(Journey, FromTheSplashToEveryPartOfTheGame) {
    player.setup.frame = support::parseFrame(GetParam()).value();
    // Both settings must be in place before player.start(). Without preinstalled data the road
    // begins with an empty folder.
    player.setup.preinstalled = false;
    std::vector<std::string> lessons;
    // Collects the moves made under a hand or at a notice box. Free moves are left out, since they
    // may differ between runs without a lesson being wrong.
    newcomer.beforeMove = [&](const Newcomer::Move& move) {
        if (move.followsHand() || move.screen == "box") lessons.push_back(move.name());
    };
    player.start();
    newcomer.playUntil(hasFinishedTutorial, "the tutorial's end");
    newcomer.playUntil([&] { return newcomer.isOn("tower"); }, "the tower");
    EXPECT_EQ(lessons, kLessons) << engine::join(lessons, " ");
    EXPECT_EQ(hero().level, 10);
    // taskNum is the stage to fight next, so at 12 there must have been 11 requests; a stage
    // fought twice would raise the count.
    EXPECT_EQ(realm.requestCount("downloadtask.php"), hero().taskNum - 1) << "a stage was lost";
    // Checked here and again after the visits, so that a mismatch can be laid to the tutorial or
    // to what followed it.
    expectRealmAgrees();

    visitTheRest();
    expectRealmAgrees();
}

INSTANTIATE_TEST_SUITE_P(On, Journey, testing::Values("1136x640", "1024x768"),
                         [](const auto& frame) { return std::string(frame.param); });

}  // namespace
}  // namespace journey
