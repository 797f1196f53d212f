/*
 * Plays the awards centre against a running realm: login awards, achievements, daily tasks and the
 * way to the VIP pages and the shop. Most tests arrange progress on the realm, enter the centre,
 * claim rows by their titles and compare badges, stamps and the hero's counts. Where the realm
 * would not send a suitable list or failure by itself, a prepared answer is queued before the step
 * that sends the request.
 */
#include "Classes/shop/store/ShopLayer.h"
#include "tests/shop/awards/AwardsTest.h"

namespace game {
namespace {

using realm::Event;
using testing::HasSubstr;

class AwardsCentre : public AwardsTest {
protected:
    /// Leaves the centre, lets days pass and comes back.
    void returnAfter(int days) {
        // The centre is entered from the home screen, so it has to be left first. Entering again
        // after the clock has moved fetches the list for the new day.
        goBack();
        player.setClock(player.now() + days * kDay);
        player.wait(0.5);
        enterAwards();
    }
};

TEST_F(AwardsCentre, ALoginAwardIsPaidStampedAndGoneFromTheCounts) {
    startInAwards();
    EXPECT_EQ(realm.lastBody("get_day_login_award.php"), format("DeviceID=test&lan={}", static_cast<int>(language())));
    EXPECT_EQ(badge("Msg_dljl"), "1");
    // Horizontal distance of the caption from the middle of its tab; negative means left of it.
    const auto captionFromMiddle = [this] {
        return player.text("Msg_dljl").centre().x - player.ofClass("MenuItem").with(player.text("Msg_dljl")).centre().x;
    };
    EXPECT_LT(captionFromMiddle(), -10) << "the caption keeps clear of the badge on the tab's right end";
    // Six days to go; Russian words the days by the number's ending, in the last label, and adds no suffix.
    const std::string daysToGo = language() == Language::Russian
                                     ? format("|6|{}|", text("L_tips_t_5"))
                                     : format("|6{}|{}|", text("Msg_days"), text("Msg_klq"));
    // The card's text joins its labels with bars. A find result of 0 means that it begins with the
    // expected words.
    EXPECT_EQ(player.picture("bonus-card-bg.png").text().find(text("Msg_zdl") + daysToGo), 0);
    EXPECT_FALSE(claimButton(dayTitle(2)).enabled());
    for (engine::Node* off : player.picture("levelup-BN-off.png").in(award(dayTitle(2))).all()) {
        EXPECT_EQ(off->colour(), colour::white) << "the picture says by itself that it cannot be claimed yet";
    }

    // Both are read before the claim, which adds 3000 gold and 20 gems. The gems are checked on
    // the frame's label, so the display has to follow as well.
    const int gold = hero().gold;
    const int gems = hero().gems;
    claim(dayTitle(1));
    EXPECT_EQ(realm.lastBody("get_award.php"), "DeviceID=test&id=101");
    EXPECT_EQ(hero().gold, gold + 3000);
    EXPECT_TRUE(player.sees(player.label(std::to_string(gems + 20)).in(player.the<SceneFrameViewLayer>())));
    EXPECT_TRUE(isStamped(dayTitle(1)));
    EXPECT_EQ(badge("Msg_dljl"), "");
    EXPECT_NEAR(captionFromMiddle(), 0, 1) << "without a badge the caption stands in the middle of its tab";

    // Plants a wrong count, which must be gone once the home screen is back.
    hero().dayAwards = 5;
    goBack();
    EXPECT_TRUE(isAtHome());
    EXPECT_EQ(hero().dayAwards, 0);
    enterAwards();
    // The caption of the open tab is disabled, which is how these tests tell which tab is showing.
    EXPECT_FALSE(player.text("Msg_cjjl").enabled()) << "opens on the first tab that has something to claim";
    openTab("Msg_dljl");
    EXPECT_TRUE(isStamped(dayTitle(1)));
}

TEST_F(AwardsCentre, SevenDaysInARowEarnTheCardAndAMissedDayStartsAnew) {
    startInAwards();
    // Day 1 was the first entry, so six returns reach day 7. Nothing is claimed on the way, and
    // the badge shows that all seven awards have been kept.
    for (int day = 2; day <= 7; ++day) returnAfter(1);
    EXPECT_EQ(badge("Msg_dljl"), "7");
    claim(dayTitle(6));
    ASSERT_NE(hero().findTrainingItem(1), nullptr);
    claim(dayTitle(7));
    EXPECT_TRUE(player.sees<CardInfo>());
    EXPECT_TRUE(hero().hasCollected("34"));
    arrange([](realm::Player& me) { EXPECT_TRUE(me.album.contains(34)); });
    player.tap({20, 320});

    // The day after the seventh starts a new row with 1, although five awards of the old row were
    // never claimed. The next day makes 2, and staying away for two days skips one and falls back
    // to 1.
    for (const auto& [daysAway, claimable] : {std::pair{1, "1"}, {1, "2"}, {2, "1"}}) {
        returnAfter(daysAway);
        EXPECT_EQ(badge("Msg_dljl"), claimable);
    }
}

TEST_F(AwardsCentre, AnAchievementsNextTierSlidesIn) {
    // Five upgrades complete the first tier but not the next, which asks for 25.
    arrange([](realm::Player& me) {
        me.report(Event::CardUpgraded, {.amount = 5});
        me.report(Event::GemsBought, {.amount = 60});
    });
    startInAwards();
    openTab("Msg_cjjl");
    EXPECT_FALSE(player.seesPicture("bonus-card-bg.png"));
    // The expected counts below start here. The first claim of "level" changes nothing, because
    // its next tier takes its place. The second one, "upgrades" and "purchase" take off one each,
    // which makes count - 3.
    const int count = hero().achievementAwards;

    claim(title("level"));
    EXPECT_THAT(award(title("level")).text(), HasSubstr("/10"));
    EXPECT_EQ(hero().achievementAwards, count) << "the next tier can be claimed too";
    claim(title("level"));
    EXPECT_TRUE(isStamped(title("level"))) << "only one further tier is sent";

    claim(title("upgrades"));
    EXPECT_THAT(award(title("upgrades")).text(), HasSubstr("/25"));
    EXPECT_FALSE(claimButton(title("upgrades")).enabled());

    claim(title("purchase"));
    EXPECT_TRUE(hero().hasCollected("56"));
    EXPECT_EQ(hero().achievementAwards, count - 3);
}

TEST_F(AwardsCentre, TasksAreClaimedOnceADay) {
    arrange([](realm::Player& me) {
        me.setLevel(2);
        me.report(Event::StageWon, {.amount = 7});
    });
    startInAwards();
    EXPECT_EQ(badge("Msg_yqm"), "1");
    openTab("Msg_yqm");
    claim(title("task.stages"));
    EXPECT_TRUE(isStamped(title("task.stages")));

    // With the task claimed, coming back to its tab brings a message instead of a list, and the
    // login awards stay on show.
    openTab("Msg_dljl");
    openTab("Msg_yqm");
    acknowledge("task_finish");
    claim(dayTitle(1));
    EXPECT_EQ(hero().dayAwards, 0) << "the list that stayed is still the one that is claimed from";

    returnAfter(1);
    openTab("Msg_yqm");
    // The seven stages won the day before do not count for the new day's task.
    EXPECT_FALSE(claimButton(title("task.stages")).enabled());
}

TEST_F(AwardsCentre, RowsShowEveryRewardInOrder) {
    startAtHome();
    // Must be queued before the centre opens, since opening it sends this request. The rows cover
    // a VIP gift with gold, gems and a card, a row of other rewards, and one with no reward at
    // all.
    realm.answerNext("get_day_login_award.php", R"({"result":"2","data":[
        {"day":"-1","vip":"4","name":"level","status":"0","enable":"0","gold":"11","gems":"22","list_id":"7"},
        {"s_name":"Horns","status":"0","enable":"0","aat":"1","ahh":"2","akh":"3","g_num":"4","gift":"5"},
        {"s_name":"Nothing","status":"1","enable":"1"}]})");
    enterAwards();
    const std::string vipGift = dayTitle(-1, 4);
    // Day -1 and VIP 4 make the title, not the row's "name". The gems come before the gold,
    // whatever their order in the answer.
    EXPECT_EQ(award(vipGift).text(), format("{}|22|1|11|{}", vipGift, text("F_lq")));
    EXPECT_TRUE(player.sees(player.picture("Spvp-storeicon03.png").in(award("Horns"))));
    EXPECT_TRUE(player.sees(player.picture("bonusicon-01.png").in(award("Nothing"))));
    EXPECT_FALSE(player.seesPicture("bonus-card-bg.png"));
    // No row has status 0 together with enable 1, so there is nothing to count on the badge.
    EXPECT_EQ(badge("Msg_dljl"), "");
    EXPECT_EQ(hero().dayAwards, 1);
    player.tapPicture("cards-007_x.png");
    EXPECT_TRUE(player.sees<CardInfo>());
}

TEST_F(AwardsCentre, TheRealmPaysOnlyWhatIsEarnedInOrderAndOnce) {
    startInAwards();
    // Shows a row that looks claimable under any id, so that the claim reaches the realm and the
    // realm has to judge it. The detour through another tab is needed because the open tab cannot
    // be tapped and its list would not be fetched again.
    const auto claimId = [this](std::string_view id) {
        realm.answerNext(
            "get_day_login_award.php",
            format(R"({{"result":"2","data":[{{"id":"{}","s_name":"X","status":"0","enable":"1"}}]}})", id));
        openTab("Msg_yqm");
        openTab("Msg_dljl");
        claim("X");
    };
    // Tomorrow's login, an unfinished task, a second tier before the first, and no award at all.
    for (const char* id : {"102", "201", "1101", "7"}) {
        claimId(id);
        acknowledge("s_Tips3");
        EXPECT_FALSE(isStamped("X")) << id;
    }
    // 101 is today's login award. The first claim is paid; the repeat ends the session and leads
    // to the login screen with a message.
    claimId("101");
    claimId("101");
    EXPECT_TRUE(shows("LoginScene"));
    EXPECT_TRUE(player.seesText("Msg_jlcc2"));
}

TEST_F(AwardsCentre, FailuresLeaveTheListUsable) {
    startInAwards();
    realm.answerNext("get_ach_award.php", R"({"result":"3"})");
    openTab("Msg_cjjl");
    acknowledge("s_Tips3");
    // The exchange is broken once. After the message is acknowledged the row must still end up
    // stamped.
    realm.dropNext("get_award.php");
    claim(dayTitle(1));
    acknowledge("F_wlbgl_cs");
    EXPECT_TRUE(isStamped(dayTitle(1)));
    // Comes last because result 1 throws the player back to the login screen, whereas result 3
    // above left the centre open.
    realm.answerNext("day_task.php", R"({"result":"1"})");
    openTab("Msg_yqm");
    EXPECT_TRUE(shows("LoginScene"));
    EXPECT_TRUE(player.seesText("s_Tips1"));
}

TEST_F(AwardsCentre, TheFirstVisitOpensTheLoginTabAndBarsTheShop) {
    startAtHome();
    tutorial::mark(tutorial::kAwardsOpened, false);
    // Without a login award to claim, the centre would open on another tab. The login tab can
    // therefore be showing only because of the first visit.
    hero().dayAwards = 0;
    enterAwards();
    EXPECT_TRUE(tutorial::done(tutorial::kAwardsOpened));
    EXPECT_FALSE(player.text("Msg_dljl").enabled());
    EXPECT_FALSE(player.text("Msg_cktq").enabled());
    EXPECT_FALSE(player.picture("gem_BN.png").enabled());
}

TEST_F(AwardsCentre, TheVipPagesLeadBackOrToTheShop) {
    startInAwards();
    player.tapText("Msg_cktq");
    EXPECT_FALSE(player.sees<SceneFrameViewLayer>());
    closePanel();
    EXPECT_TRUE(player.sees<SceneFrameViewLayer>());
    player.tapText("Msg_cktq");
    player.tapText("L_moeny");
    EXPECT_TRUE(player.sees<ShopLayer>());
    // The awards centre must not stay on the stack between home and the shop.
    EXPECT_EQ(hero().screenStack, (Stack{SceneType::Home, SceneType::Shop}));
}

}  // namespace
}  // namespace game
