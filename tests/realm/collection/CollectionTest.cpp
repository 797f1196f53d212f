/*
 * Tests what the realm refuses to do with cards, and which decks it accepts. The fixture gives Ada
 * one card for each way in which a card can be unfit, and Bo one that is not hers. The tests then
 * name these cards in requests to upgrade, sell, arrange, rebirth and train. Beyond the result
 * codes, the profile has to stay the same after refusals.
 */
#include "tests/realm/support/RealmTest.h"

namespace realm::testing {
namespace {

using engine::format;

class Collection : public RealmTest {
protected:
    Collection() {
        withAda([this](Player& me) {
            fighter = me.deck().front()->id;
            spare = me.addCard(1).id;
            master = me.addCard(19, 10).id;
            scroll = me.addCard(151).id;
            Card& lentOut = me.addCard(2);
            lentOut.replaced = true;
            replaced = lentOut.id;
        });
        realm.withPlayer(realm.createPlayer("Bo").playerId, [this](Player& other) { foreign = other.addCard(1).id; });
    }

    // Ids and not cards, so the tests can put them into requests. Of these, fighter is in Ada's
    // deck, spare is an ordinary card outside it, replaced is marked as such, and foreign belongs
    // to Bo.
    Id fighter = 0, spare = 0, master = 0, scroll = 0, replaced = 0, foreign = 0;
};

TEST_F(Collection, RefusalsChangeNothing) {
    Id twin = 0, rebornTwin = 0;
    withAda([&](Player& me) {
        me.setBalance(Currency::Gold, 100);
        twin = me.addCard(19, 9).id;
        rebornTwin = me.addCard(makeCard(me.world.catalogue, 19, 10, true)).id;
        // Two pieces of kind 1, so asking for 3 of them, or for one of kind 2, gets 6. A count of
        // -1 or the kind 9 gets 99 instead.
        me.addTrainingItem({1, 2});
        me.card(master).lifeTraining[0] = 20;
    });
    const auto upgrade = [](Id target, const std::string& materials) {
        return std::pair("cardUpgrade_.php", format("cardId={}&cardIds={}", target, materials));
    };
    // The spare is sold along with the card in question, so a sale that stops halfway would show
    // in the profile. For sale(spare) the same id is named twice.
    const auto sale = [this](Id card) { return std::pair("saleCardInfo.php", format("cardIds={},{}", spare, card)); };
    const auto deck = [this](Id card) {
        return std::pair("updatecardsOrder.php", format("cardId_1={}&cardId_2={}", spare, card));
    };
    const auto rebirth = [](Id card, Id material) {
        return std::pair("cardReborn_.php", format("shouldRebornId={}&beSwallowId={}", card, material));
    };
    const auto training = [](Id card, int kind, int count) {
        return std::pair("groomCard_.php", format("cardid={}&groomid=1&listid={}&num={}", card, kind, count));
    };
    // The codes belong to the endpoint: Bo's card gets 99 in an upgrade, a deck or training, 5 in
    // a sale and -3 in a rebirth. For a rebirth the order of the two cards counts as well: master
    // with twin gets 1, twin with master -3.
    const std::pair<std::pair<const char*, std::string>, int> cases[] = {
        {upgrade(fighter, format("{},{}", spare, scroll)), 5},
        {upgrade(fighter, ""), 99},
        {upgrade(fighter, format("{}", fighter)), 99},
        {upgrade(fighter, format("{0},{0}", spare)), 99},
        {upgrade(fighter, format("{}", foreign)), 99},
        {upgrade(fighter, format("{}", replaced)), 99},
        {upgrade(foreign, format("{}", spare)), 99},
        {upgrade(master, format("{}", spare)), 99},
        {upgrade(scroll, format("{}", spare)), 99},
        {sale(fighter), 5},
        {sale(spare), 5},
        {sale(scroll), 5},
        {sale(replaced), 5},
        {sale(foreign), 5},
        {deck(spare), 99},
        {deck(scroll), 99},
        {deck(foreign), 99},
        {rebirth(master, twin), 1},
        {rebirth(twin, master), -3},
        {rebirth(master, master), -3},
        {rebirth(master, spare), -3},
        {rebirth(master, foreign), -3},
        {rebirth(master, rebornTwin), -3},
        {rebirth(rebornTwin, twin), -3},
        {training(spare, 1, 3), 6},
        {training(spare, 2, 1), 6},
        {training(master, 1, 1), 5},
        {training(spare, 1, -1), 99},
        {training(spare, 9, 1), 99},
        {training(scroll, 1, 1), 99},
        {training(replaced, 1, 1), 99},
        {training(foreign, 1, 1), 99},
    };
    const engine::Json before = profile();
    for (const auto& [request, code] : cases) {
        EXPECT_EQ(client.resultOf(request.first, request.second), code) << request.first << " " << request.second;
    }
    // One comparison covers all the requests, so a failure here tells that one of them changed
    // something, but not which.
    EXPECT_EQ(profile(), before);
}

TEST_F(Collection, ADeckMayHoldTheBorrowedSlotAndBeThinnedOutWhileTooDear) {
    // The same card is refused for upgrades, sales and training, but a deck may hold it.
    EXPECT_EQ(client.resultOf("updatecardsOrder.php", format("cardId_1={}", replaced)), 2);

    std::vector<Id> giants;
    withAda([&](Player& me) {
        // Empties the deck first, so that slots 1 to 3 are free for the giants. Setting deckSlot
        // directly gets them in without a request that could be refused.
        me.setDeck({});
        for (int slot = 1; slot <= 3; ++slot) {
            Card& giant = me.addCard(41);
            giant.deckSlot = slot;
            giants.push_back(giant.id);
        }
    });
    const std::string two = format("cardId_1={}&cardId_2={}", giants[0], giants[1]);
    // Accepted because it only takes a card away from the three. The deck now holds two giants,
    // and adding even the spare to them is refused.
    EXPECT_EQ(client.resultOf("updatecardsOrder.php", two), 2);
    EXPECT_EQ(client.resultOf("updatecardsOrder.php", two + format("&cardId_3={}", spare)), 99);
}

}  // namespace
}  // namespace realm::testing
