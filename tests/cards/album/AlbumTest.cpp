/*
 * Opens the album with chosen places collected and drives it by swipes and taps. The tests begin
 * with open, which changes the collection before it creates the scene, and then judge the album by
 * what is on screen: the page from the row of markers, and the missing cards from the card backs.
 * Places count from 0 in the album's order, eight to a page.
 */
#include "Classes/cards/album/FigureKam.h"
#include "Classes/foundation/model/CardProfile.h"
#include "tests/hub/HubTest.h"

namespace game {
namespace {

class Album : public HubTest {
protected:
    static const std::vector<std::string>& order() { return CardProfile::share().albumOrder(); }

    /// With these places of the album collected.
    void open(std::initializer_list<int> places) {
        startAtHome();
        hero().collected.clear();
        // at throws for a place beyond the album's end, so a wrong number stops the test at once.
        for (const int place : places) hero().markCollected(order().at(place));
        director().replaceScene(FigureKam::scene());
        player.wait(0.5);
    }

    /// Below the cards. A negative distance goes to the left.
    void swipe(float distance, double thenWait = 0.4) {
        player.drag({600, 70}, {600 + distance, 70});
        player.wait(thenWait);
    }

    int page() {
        const auto markers = player.picture("handbook_nPage.png").all();
        // The current page's marker lies exactly over one of the plain ones, so the index of the
        // one with the same x, plus 1, is the page. If none matched, the result would be one more
        // than the number of markers.
        return 1 + (std::ranges::find(markers, player.picture("handbook_oPage.png")->x(), &Node::x) - markers.begin());
    }
    int cardsFaceDown() { return player.count(player.picture("Cback01.png")); }
};

TEST_F(Album, SwipesTurnOnePageWithinTheBook) {
    open({8});
    swipe(100);
    // The limit lies between 10 and 11: a swipe of 10 must not turn the page, and one of 11 must.
    swipe(-10);
    EXPECT_EQ(page(), 1);
    swipe(-11, 0);
    swipe(-11);  // The page is still sliding in.
    EXPECT_EQ(page(), 2);
    EXPECT_TRUE(player.sees(player.card(order()[8])));
    swipe(11);
    EXPECT_EQ(page(), 1);

    const int cards = static_cast<int>(order().size());
    // Rounds up: 17 cards need (17 + 7) / 8 = 3 pages, the last with 17 - 16 = 1 card. The loop
    // swipes more often than there are pages, to show that the book stops at its end.
    const int pages = (cards + 7) / 8;
    for (int i = 0; i < pages + 1; ++i) swipe(-50);
    EXPECT_EQ(page(), pages);
    EXPECT_EQ(cardsFaceDown(), cards - 8 * (pages - 1));
}

TEST_F(Album, OnlyCollectedCardsOpen) {
    open({5});
    EXPECT_EQ(cardsFaceDown(), 7);
    player.tap(player.picture("Cback01.png").nth(0));
    EXPECT_FALSE(shows("CardInfo"));
    player.tap(player.card(order()[5]));
    EXPECT_TRUE(player.sees(player.card(order()[5]).in(player.ofClass("CardInfo"))));
    player.wait(1);
    player.tap(visible().centre());
    player.wait(1);
    EXPECT_FALSE(shows("CardInfo"));
    goBack();
    EXPECT_TRUE(isAtHome());
}

TEST_F(Album, TheGemButtonTurnsItIntoTheShop) {
    open({});
    player.tapPicture("gem_BN.png");
    EXPECT_TRUE(shows("ShopLayer"));
    // Nothing is collected, so any album page that still reacted to the swipe would show card
    // backs.
    swipe(-50);
    EXPECT_EQ(cardsFaceDown(), 0);
    goBack();
    EXPECT_TRUE(isAtHome());
}

class AlbumGallery : public Album {};

TEST_F(AlbumGallery, FirstPage) {
    open({0, 1, 3, 4, 7});
    player.shot("album");
}

}  // namespace
}  // namespace game
