/*
 * Tests the realm's rules for the ladder and the arena through the requests that a client sends.
 * In both, a fight must first be granted, by challenge() or by request 13, and is then reported,
 * by report() or over(). The tests try reports without a grant, repeated reports and requests out
 * of turn. The steps of a test build on each other's state, so their order matters, and
 * advanceClock() passes the waiting times.
 */
#include "engine/core/Text.h"
#include "tests/realm/support/RealmTest.h"

namespace realm::testing {
namespace {

using engine::format;
using engine::Json;

class PvpRules : public RealmTest {
protected:
    PvpRules() {
        withAda([](Player& player) { player.setLevel(30); });
    }

    // Here own is the rank that Ada claims to hold, rank the one she attacks and id the rival she
    // names. The answer 2 grants the fight.
    int challenge(int own, int rank, int id, int revenge = 0) {
        return client.resultOf("downfightcard.php",
                               format("herorank={}&fightrank={}&fightid={}&revenge={}", own, rank, id, revenge));
    }
    Json report(int id, int win) { return client.call("pvpfinish_.php", format("fightid={}&win={}", id, win)); }
    Json arena(int type) { return client.call("arenaInfo.php", format("requestType={}", type)); }
    int arenaCode(int type) { return arena(type)["result"].asInt(); }
    Json over(int type) { return client.call("arenaOver_.php", format("requestType={}&heroLife=1", type)); }
    Json fight(bool won) {
        EXPECT_EQ(arenaCode(13), 23);
        return over(won ? 1 : 2);
    }
};

TEST_F(PvpRules, OnlyAGrantedLadderFightCountsAndOnlyOnce) {
    // No fight has been granted yet.
    EXPECT_EQ(report(36, 1)["result"].toInt(), 6);
    EXPECT_EQ(challenge(37, 1, 1), 5);  // Out of reach.
    // Ada claims rank 30, but the realm has her at 37.
    EXPECT_EQ(challenge(30, 36, 36), 5);
    EXPECT_EQ(challenge(37, 1, 1, 1), 7);
    EXPECT_EQ(challenge(37, 36, 36), 2);
    // A second challenge right after a granted one gets 9 and must not replace the grant: the
    // report on 36 below still pays.
    EXPECT_EQ(challenge(37, 35, 35), 9);
    EXPECT_EQ(report(1, 1)["result"].toInt(), 6);

    const Json paid = report(36, 1);
    // The repeated report gets the same reply but pays nothing more: total stays at 1, and the
    // profile's gold is that of the first reply.
    EXPECT_EQ(report(36, 1), paid);
    const Json standing = client.call("pvpinfo.php");
    EXPECT_EQ(standing["rank"].toInt(), 36);
    EXPECT_EQ(standing["total"].toInt(), 1);
    EXPECT_EQ(profile()["heroinfo"]["gold"], paid["herogold"]);
}

TEST_F(PvpRules, ABeatenRivalStrikesBackAndCanBePaidBackOnce) {
    challenge(37, 29, 29);
    report(29, 1);
    realm.advanceClock(kDay);
    const Json standing = client.call("pvpinfo.php");
    EXPECT_EQ(standing["rank"].toInt(), 30);
    EXPECT_EQ(standing["times"].toInt(), 15);
    EXPECT_EQ(standing["fight"][0]["id"].toInt(), 30);
    EXPECT_EQ(standing["fight"][0]["revenge"].toInt(), 1);

    // Rank and id differ here: the rival with id 30 holds rank 29, and Ada, who had won that rank,
    // is at 30.
    EXPECT_EQ(challenge(30, 29, 30, 1), 2);
    report(30, 1);
    // Passes the wait between challenges, so that the 7 is about the revenge already taken and not
    // about haste, which gets 9.
    realm.advanceClock(kHour);
    EXPECT_EQ(challenge(29, 30, 30, 1), 7);
}

TEST_F(PvpRules, TheRealmSetsTheLaddersPrices) {
    withAda([](Player& player) { player.setBalance(Currency::Gems, 9); });
    challenge(37, 36, 36);
    EXPECT_EQ(client.resultOf("buyPVP.php", "op=2&gems=0"), 5);
    realm.advanceClock(4 * kMinute + 1);
    // The gems=0 in the request does not set the price: 9 - 2 = 7, and then 7 - 2 = 5.
    EXPECT_EQ(client.call("buyPVP.php", "op=2&gems=0")["gems"].toInt(), 7);
    EXPECT_EQ(client.call("buyPVP.php", "op=1&gems=0")["gems"].toInt(), 5);
}

TEST_F(PvpRules, AnArenaRunMustBePaidAndItsFightsGranted) {
    EXPECT_EQ(arenaCode(13), -2);
    EXPECT_EQ(over(1)["result"].asInt(), -2);
    EXPECT_EQ(arenaCode(10), 18);
    EXPECT_EQ(arenaCode(11), -2);  // A run is under way.
    const Json won = fight(true);
    // Reporting again returns the first reply, and allWinTimes stays at 1.
    EXPECT_EQ(over(1), won);
    EXPECT_EQ(arena(1)["allWinTimes"].asInt(), 1);

    const Json lost = fight(false);
    EXPECT_EQ(lost["result"].asInt(), 4);
    EXPECT_EQ(lost["awardArray"].size(), 1);
    EXPECT_EQ(arenaCode(11), -2);  // Tired.
    realm.advanceClock(kHour);
    // After a lost run, 11 and not 10 starts the next one, once the hour has passed.
    EXPECT_EQ(arenaCode(10), -2);
    EXPECT_EQ(arenaCode(11), 19);
}

TEST_F(PvpRules, HornsAddHalfTheScoreUntilTheyRunOut) {
    arena(10);
    EXPECT_EQ(arenaCode(2), 5);
    EXPECT_EQ(arenaCode(6), -2);
    EXPECT_EQ(fight(true)["shouldGetScore"].asInt(), 16);
    fight(false);
    EXPECT_EQ(arena(1)["buffState"].asInt(), 0);

    EXPECT_EQ(arenaCode(6), 12);
    // Stands in for the hour's rest: the clock does not move, yet after 11 a fight is granted
    // again.
    arena(4);
    arena(11);
    fight(true);
    EXPECT_EQ(arena(9)["kingHornRemainTimes"].asInt(), 29);
    realm.advanceClock(12 * kHour);
    EXPECT_EQ(arenaCode(9), 16);
}

TEST_F(PvpRules, TheChampionIsPaidOnce) {
    arena(10);
    fight(true);
    realm.transact([this](World& world) {
        // An UPDATE adds no row, so Ada must already have one from the run above.
        world.db.run("UPDATE arena_scores SET score = 9999 WHERE player = ?", {ada.playerId});
    });
    EXPECT_EQ(arena(14)["playerInfoArray"][0]["playerName"].asString(), "Ada");
    // Nothing is due before the week is over. After 7 days the same request brings three awards,
    // and asked once more it brings none.
    EXPECT_TRUE(over(3)["awardArray"].empty());

    realm.advanceClock(7 * kDay);
    EXPECT_EQ(arenaCode(1), 119);
    EXPECT_EQ(over(3)["awardArray"].size(), 3);
    EXPECT_TRUE(over(3)["awardArray"].empty());
    const Json state = arena(1);
    EXPECT_EQ(state["fightState"].asInt(), 0);
    EXPECT_EQ(state["kingHornNum"].asInt(), 2);
}

}  // namespace
}  // namespace realm::testing
