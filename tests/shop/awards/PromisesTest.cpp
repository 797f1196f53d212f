// What other screens promise to leave in the awards centre is earned there and claimed here.
#include "tests/shop/awards/AwardsTest.h"

namespace game {
namespace {

class PromisedAwards : public AwardsTest {
protected:
    // Expects the code to be accepted: the success message has to appear and is closed here.
    void redeem(std::string_view code) {
        player.fill(player.input(), code);
        player.tapText("Msg_dh");
        acknowledge("Meg_jlyff");
    }
    void enterAchievements() {
        enterAwards();
        // The centre opens on the first tab with something to claim. If that is already the
        // achievements, their caption is disabled and must not be tapped.
        if (player.text("Msg_cjjl").enabled()) openTab("Msg_cjjl");
    }
    // Restarting rebuilds the hero from the realm, so what is checked afterwards was really stored
    // there.
    void logInAgain() {
        player.restart();
        player.logIn();
    }
};

TEST_F(PromisedAwards, TheFirstPurchaseEarnsItsCard) {
    startAtHome();
    ASSERT_FALSE(hero().hasCollected("56"));
    player.tapPicture("d2-Micon.png");
    player.tapText("Msg_xzcz");
    player.tap(player.text("s_buy").in(player.picture("store-bnBG.png").with(player.picture("store-pack-1.png"))));
    player.wait(0.3);
    acknowledge("Msg_czcg");
    goBack();

    enterAchievements();
    claim(title("purchase"));
    EXPECT_TRUE(shows("CardInfo"));
    logInAgain();
    EXPECT_TRUE(hero().hasCollected("56"));
}

TEST_F(PromisedAwards, CodesAndInvitationsPayBothSides) {
    const auto ann = realm.createPlayer("Ann");
    std::string annsCode;
    startAtHome();
    // Ann uses the hero's code here, and the hero redeems hers below. This needs the game to be
    // started, since the code is read from the hero.
    realm.withPlayer(ann.playerId, [&](realm::Player& other) {
        annsCode = other.invitationCode;
        EXPECT_TRUE(other.useInvitation(hero().invitationCode));
    });
    // Taken before any code is redeemed, so the sums at the end cover the codes as well as the
    // claims.
    const int gold = hero().gold;
    const int gems = hero().gems;
    const int stones = hero().stones;
    const int tickets = hero().tickets;

    player.tapPicture("giftcode-icon.png");
    redeem(annsCode);
    redeem("welcome1");
    redeem("holdfast");
    enterAchievements();
    // "codes" is claimed twice because its second tier takes the place of the first; after that
    // the row is stamped.
    for (const char* name : {"invitations", "invited", "codes", "codes"}) claim(title(name));
    EXPECT_TRUE(isStamped(title("codes")));

    logInAgain();
    EXPECT_EQ(hero().gold, gold + 15000);
    EXPECT_EQ(hero().gems, gems + 150);
    EXPECT_EQ(hero().stones, stones + 10);
    EXPECT_EQ(hero().tickets, tickets + 1);
}

}  // namespace
}  // namespace game
