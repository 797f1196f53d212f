// The home screen's own buttons, and the top bar above them.
#include "Classes/foundation/net/GlobalSchedule.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/net/SocktChat.h"
#include "engine/backends/raster/Bitmap.h"
#include "engine/core/Files.h"
#include "tests/hub/HubTest.h"

namespace game {
namespace {

// Gold and stamina have buy buttons with the same picture, told apart by their order: the first
// buys gold, the second stamina. Offers are read when a home scene is built, so tests that change
// them rebuild the scene.
class HomeScreenTest : public HubTest {
protected:
    support::Query stamina() { return player.picture("vigor_bg.png"); }
    support::Query buyGold() { return player.picture("CMbn_buy.png").nth(0); }
    support::Query buyStamina() { return player.picture("CMbn_buy.png").nth(1); }
    void rebuild() { enterFrom(backScene::kHome); }
    /// Rebuilds the screen with the buttons of the gift code and the first purchase, and the activities shut.
    void showOffers() {
        // The code flag brings the activities button, while the second flag keeps the activities
        // from opening on entry and covering the other offers.
        ServerList::share().code = true;
        ServerList::share().showActivity = false;
        hero().giftState = 1;
        hero().firstPurchase = true;
        rebuild();
    }
};

TEST_F(HomeScreenTest, TheTopBarShowsThePlayer) {
    arrange([](realm::Player& me) {
        me.setBalance(realm::Currency::Gold, 1234567);
        me.setBalance(realm::Currency::Gems, 4321);
        me.setBalance(realm::Currency::Stamina, 170);
    });
    startAtHome();
    player.wait(0.5);
    EXPECT_EQ(player.picture("gold_bg.png").text(), "1,234,567");
    EXPECT_TRUE(player.seesLabel("4,321") && player.seesLabel("170") && player.seesLabel(hero().nickname));
    // With 170 points there is nothing to count down to, so the timer is absent.
    EXPECT_FALSE(player.seesPicture("vigor_TIME.png"));
    EXPECT_EQ(settings().getString("AutoLevel"), "30");

    // Writing the hero's fields is not enough for the bar; the refresh call brings the new numbers
    // into the labels.
    hero().gold = 5;
    hero().gems = 6000;
    home().RefreshGemAndGold();
    EXPECT_EQ(player.picture("gold_bg.png").text(), "5");
    EXPECT_TRUE(player.seesLabel("6,000"));
}

TEST_F(HomeScreenTest, StaminaCountsDownAndShowsItsLastPoint) {
    arrange([](realm::Player& me) { me.setBalance(realm::Currency::Stamina, 149); });
    startAtHome();
    player.wait(0.5);
    EXPECT_TRUE(player.seesLabel("149"));
    // At 04:50 there are 290 seconds left, so skipping 300 passes the end of the countdown. The
    // 149 points become 150, and the timer must go with that last point.
    player.until(player.label("04:50").in(player.picture("vigor_TIME.png")));
    player.skip(300);
    player.wait(0.5);
    EXPECT_TRUE(player.sees(player.label("150").in(stamina()))) << stamina().text();
    EXPECT_FALSE(player.seesPicture("vigor_TIME.png"));
}

TEST_F(HomeScreenTest, TheTopBarsButtonsOpenTheirScreens) {
    startAtHome();
    player.wait(0.5);
    player.tap(buyStamina());
    EXPECT_TRUE(shows("ShopLayer"));
    goBack();
    player.tapPicture("headbg.png");
    EXPECT_TRUE(shows("UserInfo_Layer"));
    EXPECT_FALSE(player.seesPicture("headbg.png"));
    goBack();
    // The top bar was hidden behind the player's page and needs a moment before its button can be
    // pressed again.
    player.wait(0.5);
    player.tap(buyGold());
    EXPECT_TRUE(shows("GemExchangeGoldLayer"));
}

TEST_F(HomeScreenTest, BelowLevelThreeOnlyGoldCanBeBought) {
    startAtLevel(2);
    player.wait(0.5);
    EXPECT_FALSE(player.picture("headbg.png").enabled());
    EXPECT_FALSE(buyStamina().enabled());
    EXPECT_TRUE(buyGold().enabled());
}

TEST_F(HomeScreenTest, TheAwardsBadgeFollowsTheCounters) {
    startAtHome();
    const auto badge = player.picture("NUMbar.png");
    const auto count = [&](int day, int achievements, int tasks) {
        hero().setAwardCounts(Json::object({{"day", day}, {"ach", achievements}, {"task", tasks}}));
        home().refresh_award();
        // The badge shows the sum of the three counters, so 1, 2 and 4 give 7. At a sum of zero it
        // must vanish rather than show a 0.
        return player.sees(badge) ? badge.text() : "none";
    };
    EXPECT_EQ(count(0, 0, 0), "none");
    EXPECT_EQ(count(1, 2, 4), "7");
    // A short wait lets the bonus button's movement begin, so that the refreshes after it
    // interrupt it halfway. At the end its bounds must equal the plain picture's size, which a
    // button still turned or scaled would miss.
    player.wait(0.05);
    EXPECT_EQ(count(0, 1, 0), "1");
    EXPECT_EQ(count(0, 0, 0), "none");
    EXPECT_EQ(player.picture("main-bonus.png")->worldBounds().size, pictureSize("main-bonus.png")) << "left askew";
}

TEST_F(HomeScreenTest, TheServerAndTheProfileChooseTheOffers) {
    startAtHome();
    struct Case {
        bool code;
        int gift;
        const char* used;
        bool giftButton;
    };
    // The gift button needs the code flag and, besides, either gift state 1 or no invitation used.
    // So state 0 with an empty invitation shows it, and state 0 with "a" does not. The last column
    // also drives the first purchase flag, so one value answers for both buttons.
    for (const Case& c :
         {Case{false, 1, "", false}, {true, 1, "a", true}, {true, 0, "", true}, {true, 0, "a", false}}) {
        ServerList::share().code = c.code;
        // In the first case this is true while the code flag is false, and still the activities
        // stay shut: they need both flags.
        ServerList::share().showActivity = !c.code;
        hero().giftState = c.gift;
        hero().usedInvitation = c.used;
        hero().firstPurchase = c.giftButton;
        rebuild();
        EXPECT_EQ(player.seesPicture("main-ACBN.png"), c.code);
        EXPECT_EQ(player.seesPicture("giftcode-icon.png"), c.giftButton);
        EXPECT_EQ(player.seesPicture("d2-Micon.png"), c.giftButton);
        EXPECT_FALSE(shows("VipAcvityLayer"));
    }

    // The code flag is still true from the last case, so this one change opens the activities.
    ServerList::share().showActivity = true;
    rebuild();
    EXPECT_TRUE(shows("VipAcvityLayer")) << "the activities greet a player who has just logged in";
}

TEST_F(HomeScreenTest, OffersHideTheBarWhileTheyAreOpen) {
    startAtHome();
    showOffers();

    player.tapPicture("giftcode-icon.png");
    EXPECT_TRUE(shows("GiftLayer"));
    // False means the gift was not taken: the page, its button and the hidden bar stay as they
    // are. True closes the page, removes the button and brings the bar back.
    home().refreshGiftAndAward(false);
    EXPECT_TRUE(shows("GiftLayer") && player.seesPicture("giftcode-icon.png") && !bar().isShown());
    home().refreshGiftAndAward(true);
    EXPECT_FALSE(shows("GiftLayer") || player.seesPicture("giftcode-icon.png") || !bar().isShown());

    player.tapPicture("main-ACBN.png");
    EXPECT_TRUE(shows("VipAcvityLayer") && bar().isShown());
    // Closes the activities so that the next button can be reached.
    home().RemoveVipAcvityLayerDeletage();

    player.tapPicture("d2-Micon.png");
    EXPECT_TRUE(shows("showFirstPay") && !bar().isShown());
    home().buyGemsFromFirstPay();
    EXPECT_TRUE(shows("ShopLayer") && bar().isShown() && !shows("showFirstPay"));
}

TEST_F(HomeScreenTest, TheWorldBossNeedsTheLevelAndTheSocket) {
    startAtLevel(9);
    player.tapPicture("main-bossBN.png");
    acknowledge("levelLimit10");

    hero().level = 10;
    // The level now suffices, so the closed socket alone is what refuses the tap, before any
    // request is sent.
    SocktChat::share().closeSocket();
    player.tapPicture("main-bossBN.png");
    acknowledge("B_boss_1");
    EXPECT_EQ(realm.requestCount("worldBoss"), 0);
}

TEST_F(HomeScreenTest, TheOffersCaptionsStandOnTheirPlatesInEveryLanguageAndFrame) {
    struct Plated {
        const char* picture;
        const char* key;
    };
    const auto onPlate = [this](const Plated& button) {
        SCOPED_TRACE(button.picture);
        const engine::Rect bounds = player.picture(button.picture)->worldBounds();
        const auto* caption = dynamic_cast<const engine::Label*>(player.label(text(button.key)).find());
        // The assertions leave just this lambda, so a failing button does not keep the others from
        // being checked.
        ASSERT_NE(caption, nullptr);
        // The bounds of the text lines are in the caption's own coordinates and must be brought
        // into the world before they can be compared with the button's.
        const engine::Rect lines = caption->toWorldTransform().apply(caption->linesBounds());
        const engine::Bitmap picture = engine::readPng(engine::files::contentFolder() + "/download/" +
                                                       ServerList::getResourceFolder() + "/" + button.picture);
        ASSERT_FALSE(picture.empty());
        // The row through the caption's middle, from its first letter to its last: the plate's dark ink all along.
        const int y = static_cast<int>((1 - (lines.centre().y - bounds.bottom()) / bounds.height()) * picture.height);
        const auto column = [&](float x) {
            return static_cast<int>((x - bounds.left()) / bounds.width() * picture.width);
        };
        for (int x = column(lines.left()); x <= column(lines.right()); ++x) {
            // Text that runs past the picture is treated as lying on a transparent pixel, so it
            // fails the check below instead of reading outside the bitmap.
            const bool inside = x >= 0 && x < picture.width && y >= 0 && y < picture.height;
            const engine::Colour under = inside ? picture.at(x, y) : engine::Colour{0, 0, 0, 0};
            // Dark ink is fully opaque with a colour sum below 192: 60, 60, 60 adds up to 180 and
            // passes, while 64, 64, 64 reaches 192 and fails.
            ASSERT_TRUE(under.a == 255 && under.r + under.g + under.b < 3 * 64)
                << caption->text() << " runs off its plate at " << x << " of " << picture.width;
        }
    };
    inEachFrame(
        [&] {
            startAtHome();
            showOffers();
            for (const Plated& button : {Plated{"d2-Micon.png", "L_scsb"}, Plated{"main-ACBN.png", "L_rmhd"},
                                         Plated{"giftcode-icon.png", "Msg_lbdh"}}) {
                onPlate(button);
            }
        },
        {"US", "CN", "TW", "DE", "RU"});
}

}  // namespace
}  // namespace game
