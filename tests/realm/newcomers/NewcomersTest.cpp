// The starter and the computer-run players are picked by rule, so these tests hold the rules against the built content.
#include <cmath>

#include "tests/realm/support/RealmTest.h"

namespace realm::testing {
namespace {

using NewcomersTest = RealmTest;

// The steps build on each other: level, deck and gold changed by one check are the starting point
// of the next.
TEST_F(NewcomersTest, StarterHasWhatEveryTutorialStepNeeds) {
    EXPECT_EQ(loginReply["heroinfo"]["hp"], "1000");
    EXPECT_EQ(loginReply["heroinfo"]["taskNum"], "1");
    EXPECT_EQ(loginReply["guid"], "0");
    withAda([](Player& player) {
        const Catalogue& catalogue = player.world.catalogue;
        // Computed anew on each call, because setDeck changes which cards are free. Experience
        // cards do not count as spares.
        const auto spares = [&] {
            std::vector<Id> ids;
            for (const Card& card : player.cards) {
                if (!card.inDeck() && !card.kind->isExperience()) ids.push_back(card.id);
            }
            return ids;
        };
        std::vector<Id> deck;
        for (const Card* card : player.deck()) {
            EXPECT_LE(deckCost(catalogue, *card), 5) << "beyond the first round's budget";
            deck.push_back(card->id);
        }
        // Two cards at the start and one more at each of three levels make a deck of at least
        // five.
        EXPECT_GE(deck.size(), 2u);
        for (const int level : {1, 3, 5}) {
            player.setLevel(level);
            // The deck keeps growing through the loop. With no spare left, at() throws and the
            // test fails rather than passing with a shorter deck.
            deck.push_back(spares().at(0));
            EXPECT_NO_THROW(player.setDeck(deck)) << "level " << level;
        }
        // Even after those three additions two more cards must be left over.
        EXPECT_GE(spares().size(), 2u);
        EXPECT_GT(benefitsAt(10).deckSlots, std::ssize(deck));

        // ASSERT leaves the lambda here, since front() on an empty list would be undefined.
        ASSERT_FALSE(player.equipment.empty());
        EXPECT_LE(player.equipment.front().kind->neededLevel, 4);
        // The gold is really spent, so the recipe below must be affordable from what the upgrade
        // leaves.
        EXPECT_NO_THROW(player.spend(Currency::Gold, player.equipment.front().upgradeGold()));

        ASSERT_FALSE(player.drawings.empty());
        const DrawingKind& recipe = *player.drawings.front().kind;
        EXPECT_LE(recipe.level, 7);
        EXPECT_GE(player.gold(), recipe.gold);
        EXPECT_GE(player.stone(), recipe.stone);
        for (const Amount need : recipe.materials) EXPECT_GE(player.materialCount(need.kind), need.count);
    });
}

TEST_F(NewcomersTest, ComputerPlayersHoldTheLadderWithFullDecks) {
    realm.transact([&](World& world) {
        int rank = 0;
        // The ladder is expected in this very order, strongest level first and ties by id, with no
        // gaps in the ranks.
        for (const Id id : world.selectPlayers("WHERE computer ORDER BY level DESC, id")) {
            const Player& player = world.player(id);
            EXPECT_EQ(player.rank, ++rank);
            EXPECT_EQ(std::ssize(player.deck()), player.benefits().deckSlots) << player.nickname;
            EXPECT_FALSE(player.equipment.empty()) << player.nickname;
        }
        // Keeps the loop from passing on an empty selection. With 24 computer-run players, for
        // example, they hold ranks 1 to 24 and Ada is 25th.
        EXPECT_GE(rank, 24);
        EXPECT_EQ(world.player(ada.playerId).rank, rank + 1);
    });
}

// A step in strength leaves somebody who has outgrown the players of his level no rival that he can beat.
TEST_F(NewcomersTest, ComputerPlayersDecksGrowSmoothlyWithTheLevel) {
    // The allowance compounds over skipped levels: from a power of 100, two levels up may reach
    // 100 × 1.2 × 1.2 = 144.
    constexpr double kMostGrowthPerLevel = 1.2;
    realm.transact([&](World& world) {
        int lowerLevel = 0;
        int lowerPower = 0;
        for (const Id id : world.selectPlayers("WHERE computer ORDER BY level, id")) {
            const Player& player = world.player(id);
            const int power = player.deckStrength().power();
            // Zero marks the first player, who has nobody below him. Players of equal level are
            // not compared, so each new level is measured against the last player of the level
            // before it.
            if (lowerLevel != 0 && lowerLevel < player.level) {
                EXPECT_GT(power, lowerPower) << player.nickname << " at level " << player.level;
                EXPECT_LE(power, lowerPower * std::pow(kMostGrowthPerLevel, player.level - lowerLevel))
                    << player.nickname << " at level " << player.level << " against level " << lowerLevel;
            }
            lowerLevel = player.level;
            lowerPower = power;
        }
    });
}

}  // namespace
}  // namespace realm::testing
