// The card screens as the duel hall shows them.
#include "Classes/foundation/ui/CardRow.h"
#include "tests/arena/PvpTest.h"

namespace game {
namespace {

using HallCards = PvpTest;

TEST_F(HallCards, ARivalsCardsAndEquipmentLeadBackToTheLadder) {
    startAtLadder();
    for (const auto& [buttonKey, view] : {std::pair{"L_ckkp", "UserCardsInfo"}, {"L_eq", "UserEqInfo"}}) {
        player.tap(player.picture("headpic*.png").nth(0));
        player.tapText(buttonKey);
        ASSERT_TRUE(shows(view));
        if (player.sees<CardRow>()) {
            player.tap(player.find<CardRow>()->face(0));
            EXPECT_TRUE(shows("CardInfo"));
            player.tap(visible().centre());
        }
        for (int step = 0; step < 2 && bar().screen() != SceneType::Ladder; ++step) goBack();
        EXPECT_FALSE(shows(view));
        EXPECT_TRUE(shows("PvP_RankLayer"));
    }
}

TEST_F(HallCards, TheGemButtonSavesAChangedDeck) {
    startAtLadder();
    const std::size_t fighters = hero().deck.size();
    tapRow("cards-03");
    player.tapText("L_kpbj");
    player.wait(0.4);
    const Point first = dynamic_cast<CardRow&>(player.the<CardRow>().nth(0).node()).face(0)->worldBounds().centre();
    player.drag(first, first - Point(0, 270));
    ASSERT_EQ(hero().deck.size(), fighters - 1);

    player.tapPicture("gem_BN.png");
    EXPECT_TRUE(shows("ShopLayer"));
    player.restart();
    player.logIn();
    EXPECT_EQ(hero().deck.size(), fighters - 1);
}

}  // namespace
}  // namespace game
