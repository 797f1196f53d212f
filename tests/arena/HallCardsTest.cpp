// The card screens as the duel hall shows them.
#include "Classes/foundation/ui/CardRow.h"
#include "tests/arena/PvpTest.h"

namespace game {
namespace {

using HallCards = PvpTest;

// Both views are reached from the card of the first player on the ladder, and leaving them must
// end on the ladder itself.
TEST_F(HallCards, ARivalsCardsAndEquipmentLeadBackToTheLadder) {
    startAtLadder();
    for (const auto& [buttonKey, view] : {std::pair{"L_ckkp", "UserCardsInfo"}, {"L_eq", "UserEqInfo"}}) {
        player.tap(player.picture("headpic*.png").nth(0));
        player.tapText(buttonKey);
        ASSERT_TRUE(shows(view));
        // The check of a single card runs only where the view has a card row.
        if (player.sees<CardRow>()) {
            player.tap(player.find<CardRow>()->face(0));
            EXPECT_TRUE(shows("CardInfo"));
            player.tap(visible().centre());
        }
        // Goes back at most twice and stops as soon as the bar names the ladder, so a step too
        // many cannot leave it.
        for (int step = 0; step < 2 && bar().screen() != SceneType::Ladder; ++step) goBack();
        EXPECT_FALSE(shows(view));
        EXPECT_TRUE(shows("PvP_RankLayer"));
    }
}

TEST_F(HallCards, TheDrawRowOpensTheShopAndLeadsBack) {
    // From the sale the shop takes the sale's place; from the upgrade it lies over it.
    startAtLadder();
    for (const auto& [rowKey, screen, backTo] :
         {std::tuple{"L_kpcs", "SellCard", "PvP_RankLayer"}, std::tuple{"L_kpsj", "CardUpdate", "CardUpdate"}}) {
        tapRow("cards-03");
        player.tapText(rowKey);
        player.wait(0.4);
        ASSERT_TRUE(shows(screen)) << player.screen();
        tapRow("buycards-16");
        // A second shop layer would mean that the shop had been opened over itself.
        EXPECT_EQ(player.count(player.ofClass("ShopLayer")), 1) << screen;
        goBack();
        player.wait(0.4);
        EXPECT_TRUE(shows(backTo) && !shows("ShopLayer")) << screen << player.screen();
    }
}

TEST_F(HallCards, TheGemButtonSavesAChangedDeck) {
    startAtLadder();
    const std::size_t fighters = hero().deck.size();
    tapRow("cards-03");
    player.tapText("L_kpbj");
    player.wait(0.4);
    const Point first = dynamic_cast<CardRow&>(player.the<CardRow>().nth(0).node()).face(0)->worldBounds().centre();
    // Pulling the first card out of its row takes it from the deck.
    player.drag(first, first - Point(0, 270));
    ASSERT_EQ(hero().deck.size(), fighters - 1);

    player.tapPicture("gem_BN.png");
    EXPECT_TRUE(shows("ShopLayer"));
    // A new login reads the deck from the realm again, so the shorter deck survives only if
    // leaving by the gem button saved it.
    player.restart();
    player.logIn();
    EXPECT_EQ(hero().deck.size(), fighters - 1);
}

}  // namespace
}  // namespace game
