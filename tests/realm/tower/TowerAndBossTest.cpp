// What a client that breaks the rules, or repeats itself, can get from the tower and the world boss.
#include "realm/Api.h"
#include "realm/adventure/Boss.h"
#include "realm/adventure/Tower.h"
#include "tests/realm/support/RealmTest.h"

namespace realm::testing {
namespace {

class Adventurer : public RealmTest {
protected:
    // The base class has already logged Ada in, so client.key holds the session key that the chat
    // asks for.
    Adventurer() {
        withAda([](Player& player) { player.setLevel(10); });
        chat.authorize(ada.playerId, client.key);
    }

    void send(int type, std::string_view data) { chat.send("worldBoss", data, engine::Json().set("type", type)); }
    // Takes the next message as the reply, so nothing unread may be waiting on the connection.
    engine::Json ask(int type, std::string_view data = "0") {
        send(type, data);
        return chat.next().inner;
    }

    ChatClient chat{realm};
};

TEST_F(Adventurer, FloorsAreWonInOrderAndPayOnce) {
    for (const char* body : {"floor=2&win=1", "floor=0&win=1", "floor=-2147483648&win=1", "floor=1&win=3"}) {
        EXPECT_EQ(client.resultOf("towerAward.php", body), result::kRefused) << body;
    }
    EXPECT_EQ(client.resultOf("TowerCard.php", "floor=2"), result::kRefused);
    EXPECT_EQ(client.resultOf("towerAward.php", "floor=1&win=2"), 6);
    EXPECT_EQ(client.resultOf("towerAward.php", "floor=1&win=0"), 5);

    // The win is sent twice: the repeat must report the same gold as the first and list no further
    // reward.
    const engine::Json first = client.call("towerAward.php", "floor=1&win=1");
    const engine::Json again = client.call("towerAward.php", "floor=1&win=1");
    EXPECT_EQ(first["groom"].size(), 1);
    EXPECT_EQ(again["groom"].size(), 0);
    EXPECT_EQ(again["gold"].toInt(), first["gold"].toInt());
    EXPECT_EQ(client.resultOf("TowerCard.php", "floor=1"), result::kRefused);
}

TEST_F(Adventurer, ResetsAndSweepsKeepTheirDailyLimits) {
    // Sets the gems to an exact amount before the reset, so the result shows what that balance
    // allows. 2 means the reset was made.
    const auto climbAndReset = [this](int gems) {
        withAda([=](Player& player) {
            finishFloor(player, 3);
            player.setBalance(Currency::Gems, gems);
        });
        return client.resultOf("resteTower.php");
    };
    EXPECT_EQ(climbAndReset(0), 2);
    EXPECT_EQ(client.call("resteTower.php")["isreset"].toInt(), 1) << "a repeat uses nothing up";
    EXPECT_EQ(client.resultOf("Tower_Raids.php"), 5) << "not a VIP";
    // The first reset of the day passed with 0 gems, the second is refused with 19 and passes with
    // 20, and a third fails even with 999. A day later 0 gems are enough again.
    EXPECT_EQ(climbAndReset(19), 5);
    EXPECT_EQ(client.call("getTowerInfo.php")["finish"].size(), 1);
    EXPECT_EQ(climbAndReset(20), 2);
    EXPECT_EQ(climbAndReset(999), 6);
    realm.advanceClock(kDay);
    EXPECT_EQ(climbAndReset(0), 2);
}

TEST_F(Adventurer, OnlyAnAdmittedFightHurtsTheBoss) {
    const int life = ask(1)["bossHP"].toInt();
    EXPECT_EQ(ask(3, "5000")["nowawardsGold"].toInt(), 0);
    EXPECT_TRUE(ask(2)["time_date"].asBool());
    // One admission covers one blow: the second report of 5000 leaves the life where the first put
    // it.
    EXPECT_EQ(ask(3, "5000")["bossHP"].toInt(), life - 5000);
    EXPECT_EQ(ask(3, "5000")["bossHP"].toInt(), life - 5000);
    EXPECT_FALSE(ask(2)["time_date"].asBool());

    withAda([](Player& player) { player.setBalance(Currency::Gems, 9); });
    // No reply is read for these three, so ask(1) would pick up any that came. The wait must stay
    // at 180 seconds and the balance at 9.
    for (const char* price : {"10", "1", "-10"}) send(4, price);
    EXPECT_EQ(ask(1)["datel"].toInt(), 180);
    withAda([](Player& player) { EXPECT_EQ(player.gems(), 9); });

    realm.advanceClock(180);
    ask(2);
    // A negative harm must not heal the boss.
    EXPECT_EQ(ask(3, "-7000")["bossHP"].toInt(), life - 5000);
}

TEST_F(Adventurer, ComputersLeaveTheLastBlowAndAnOldBossMakesWay) {
    ask(2);
    realm.advanceClock(Boss::kStay - 1);
    const engine::Json worn = ask(1);
    EXPECT_EQ(worn["bossHP"].toInt(), worn["bossTotalHp"].toInt() / 10);
    realm.advanceClock(1);
    // The admission dates from before the change of boss, so these 5000 must not count for the new
    // one.
    const engine::Json fresh = ask(3, "5000");
    EXPECT_GT(fresh["bossHP"].toInt(), worn["bossTotalHp"].toInt() / 2);
    EXPECT_EQ(fresh["myAtkHarm"].toInt(), 0) << "the fight was against the old one";
}

}  // namespace
}  // namespace realm::testing
