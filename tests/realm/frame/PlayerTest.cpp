/*
 * Checks the rules of a player's state: stamina, daily counts, refused changes, rewards, how cards
 * are sent, and hooks that other features add. Most tests change Ada inside a transaction through
 * withAda and then read the outcome over HTTP, so that storage and reply are covered together. The
 * clock moves only when a test advances it, which makes times exact. One test builds a World
 * without the fixture's realm to give it its own rules, and the last needs only a Form.
 */
#include "realm/model/Newcomers.h"
#include "tests/realm/frame/FrameTest.h"

namespace realm::testing {
namespace {

using engine::Json;

using PlayerTest = FrameTest;

TEST_F(PlayerTest, StaminaRegeneratesByTheClockUpToTheCap) {
    const auto stamina = [&] {
        const Json reply = client.call("updateherostamina.php");
        return std::tuple(reply["curstamina"].toInt(), reply["addstamina"].toInt(), reply["time"].toInt());
    };
    // Time spent at the cap must not count: 1000 seconds are three points and 100 seconds, yet
    // after the spending a full 300 remain.
    realm.advanceClock(1000);
    withAda([](Player& player) { player.spend(Currency::Stamina, 10); });
    EXPECT_EQ(stamina(), std::tuple(140, 0, 300));
    // 700 seconds give two points at 300 each and leave 100 towards the third, so 200 remain.
    realm.advanceClock(700);
    EXPECT_EQ(stamina(), std::tuple(142, 0, 200));
    // Spending below the cap leaves the running countdown alone.
    withAda([](Player& player) { player.spend(Currency::Stamina, 2); });
    EXPECT_EQ(stamina(), std::tuple(140, 0, 200));
    realm.advanceClock(kDay);
    EXPECT_EQ(stamina(), std::tuple(150, 0, 300));
    // Stamina earned beyond the cap of 150 is kept and told apart as addstamina.
    withAda([](Player& player) { player.earn(Currency::Stamina, 20); });
    EXPECT_EQ(stamina(), std::tuple(150, 20, 300));
}

TEST_F(PlayerTest, DailyCountsEndAtMidnightAndPermanentOnesStay) {
    withAda([](Player& player) {
        player.report(Event::StageSwept, {3});
        player.counter("test.kept") = 5;
        // The leading zeros would be lost if notes were stored as numbers.
        player.note("test.note") = "007";
    });
    // The fixture's clock starts at noon, so this is one second before midnight.
    realm.advanceClock(12 * kHour - 1);
    EXPECT_EQ(client.call("day_award_num.php")["time"], "1");
    EXPECT_EQ(profile()["heroinfo"]["m_r"], "3");
    realm.advanceClock(1);
    EXPECT_EQ(client.call("day_award_num.php")["m_r"], "0");
    withAda([](Player& player) {
        EXPECT_EQ(player.timesEver(Event::StageSwept), 3);
        EXPECT_EQ(player.counter("test.kept"), 5);
        EXPECT_EQ(player.note("test.note"), "007");
    });
}

TEST_F(PlayerTest, ForbiddenChangesAreRefusedAndUndoTheWholeTransaction) {
    Id foreignCard = 0;
    realm.withPlayer(realm.createPlayer("Bea").playerId, [&](Player& bea) { foreignCard = bea.cards.back().id; });
    // Each entry breaks one rule. The four copies of card 1 cost only 12, less than the 21 refused
    // for cost above them, so it is their number that counts. Ada owns 3 of material 1, so taking
    // 4 is one too many.
    const std::pair<const char*, std::function<void(Player&)>> attempts[] = {
        {"overspending", [](Player& p) { p.spend(Currency::Gems, p.gems() + 1); }},
        {"a negative price", [](Player& p) { p.spend(Currency::Gold, -5); }},
        {"another's card", [&](Player& p) { p.removeCard(foreignCard); }},
        {"a deck card", [](Player& p) { p.removeCard(p.deck().front()->id); }},
        {"a card twice",
         [](Player& p) {
             p.setDeck({p.cards.front().id, p.cards.front().id});
         }},
        {"an experience card", [](Player& p) { p.setDeck({p.addCard(4).id}); }},
        {"too much cost",
         [](Player& p) {
             p.setDeck({p.addCard(3).id, p.addCard(1).id});
         }},
        {"too many cards",
         [](Player& p) {
             p.setDeck({p.addCard(1).id, p.addCard(1).id, p.addCard(1).id, p.addCard(1).id});
         }},
        {"an unknown kind", [](Player& p) { p.addCard(77); }},
        {"a piece above the level", [](Player& p) { p.wear({p.addEquipment(2).id}); }},
        {"a slot twice",
         [](Player& p) {
             p.wear({p.addEquipment(1).id, p.addEquipment(1).id});
         }},
        {"too much material",
         [](Player& p) {
             p.takeMaterial({1, 4});
         }},
        {"a negative count",
         [](Player& p) {
             p.takeMaterial({1, -1});
         }},
    };
    for (const auto& [name, attempt] : attempts) {
        const auto work = [&attempt = attempt](Player& player) {
            // An allowed change comes first, so a refusal that only skipped the forbidden one
            // would show up as one more gold.
            player.earn(Currency::Gold, 1);
            player.world.selectPlayers("");  // Writes the change, so that only a rollback can undo it.
            attempt(player);
        };
        EXPECT_THROW(withAda(work), Refusal) << name;
        EXPECT_EQ(profile(), loginReply) << name;
    }
}

TEST_F(PlayerTest, RewardRaisesOneLevelAtMostAndIsToldInTheResultScreensForm) {
    Json spoils;
    withAda([&](Player& player) {
        // 9999 experience would be enough for more than one level; the player must stop at the
        // second with the experience full.
        const Json bundle = Json::parse(R"({"experience": 9999, "cards": [3], "materials": [[1, 2], [2, 1]]})").value();
        spoils = wire::spoils(player, grant(player, Reward::fromJson(bundle))).json();
        // A reward without experience reports no level gained, although the player has just risen
        // within the same transaction.
        EXPECT_TRUE(wire::spoils(player, grant(player, {.experience = 0})).json()["isUpgrade"].empty());
    });
    const Json after = profile();
    EXPECT_EQ(spoils["isUpgrade"]["level"], "2");
    EXPECT_EQ(spoils["experience"], spoils["isUpgrade"]["maxExp"]);
    EXPECT_EQ(spoils["gold"].toInt(), loginReply["heroinfo"]["gold"].toInt() + spoils["isUpgrade"]["upGold"].toInt());
    // newinsert is 0 for material 1, which Ada owned already, and 1 for material 2, which is new
    // to her.
    EXPECT_EQ(spoils["ma"][0]["newinsert"], "0");
    EXPECT_EQ(spoils["ma"][1]["newinsert"], "1");
    EXPECT_EQ(after["mater"][0]["num"], "5");
    EXPECT_EQ(after["allcard"]["free"].items().back()["id"], spoils["isHaveNewCards"][0]["cardId"]);
    EXPECT_EQ(after["allcard"]["consume"].size(), loginReply["allcard"]["consume"].size() + 1);
}

TEST_F(PlayerTest, OwnCardsTravelBareAndAnOpponentsWithTrainingAndEquipment) {
    withAda([](Player& player) {
        Card& card = player.addCard(1, 2);
        card.lifeTraining[1] = 1;
        card.attackTraining[3] = 2;
        // The trained card goes first in the deck, so it is the one at index 0 in both replies.
        player.setDeck({card.id, player.cards.front().id});
        player.equipment.front().level = 3;
        player.wear({player.equipment.front().id});
    });
    const Json own = profile()["allcard"]["fight"][0];
    EXPECT_EQ(own["life"], "121");
    EXPECT_EQ(own["atk"], "72");
    // The reply counts from one: lifeTraining[1] appears as hp_2.
    EXPECT_EQ(own["hp_2"], "1");
    withAda([](Player& player) {
        const Json fighter = wire::opponent(player).json()["card"][0];
        EXPECT_EQ(fighter["hp"].toInt(), 121 + 4);
        // Training adds 8 and the piece 10 + 3 * 2 = 16, from its attack of 10 and 2 for each of
        // its three levels. The piece has no life to give, so the 4 above is training alone.
        EXPECT_EQ(fighter["atk"].toInt(), 72 + 8 + 16);
    });
}

TEST_F(PlayerTest, ListenersAndAdditionsSeeThePlayerInsideTheTransaction) {
    Rules rules;
    // Runs within the transaction that spends the gems: 7 gems become 7 tickets, which the profile
    // built right afterwards already shows as task.
    rules.on(Event::GemsSpent, [](Player& player, Happening spent) { player.earn(Currency::Tickets, spent.amount); });
    rules.addToDailyCounters(
        [](Player& player, Reply& reply) { reply.setIn("award", "task", player.balance(Currency::Tickets)); });
    rules.addToProfile([](Player&, Reply& reply) { reply.set("event", true); });
    const Options options = smallOptions();
    World world(options, rules);
    world.transact([&] {
        Player& player = createPerson(world, kFirstPersonId + 1, "Bea");
        player.spend(Currency::Gems, 7);
        const Json reply = wire::profile(player, {}).json();
        EXPECT_EQ(reply["award"].dump(), R"({"ach":"0","day":"0","task":"7"})");
        EXPECT_EQ(reply["event"], true);
    });
}

TEST(FormTest, TypedReadersRefuseWhatIsNotPlainlyANumber) {
    // big is 2147483648, one more than a 32-bit int can hold. %2C is a comma, so list reads 3,4.
    // In odd the plus becomes a blank, while a percent sign without two hex digits stays as it is.
    const Form form("list=3%2C4&none=&twice=3,3&gap=3,,4&big=2147483648&tail=5x&odd=100%+%4");
    EXPECT_EQ(form.ids("list"), (std::vector<Id>{3, 4}));
    EXPECT_TRUE(form.ids("none").empty());
    EXPECT_EQ(form.text("odd"), "100% %4");
    // A repeated id and an empty place between commas are refused, while a wholly empty list is
    // valid.
    for (const char* name : {"twice", "gap"}) EXPECT_THROW(form.ids(name), Refusal) << name;
    for (const char* name : {"none", "big", "tail", "absent"}) EXPECT_THROW(form.integer(name), Refusal) << name;
}

}  // namespace
}  // namespace realm::testing
