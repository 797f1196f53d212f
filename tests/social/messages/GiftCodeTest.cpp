/*
 * Types codes into the popup on the home scene and checks the box that answers, the request that
 * goes out and what is left on the screen. The neighbour's account supplies an invitation that the
 * hero can use. A helper submits a code and closes its box, so the next code meets a free input
 * field. Scripted realm answers must be set before the tap that sends the request.
 */
#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/net/GlobalSchedule.h"
#include "engine/core/Settings.h"
#include "tests/social/messages/MessagesTest.h"

namespace game {
namespace {

constexpr const char* kEndpoint = "giftCodeAward.php";

class GiftCodes : public MessagesTest {
protected:
    void SetUp() override {
        startAtHome();
        // Waiting it out here keeps that request from taking a day_award_num.php answer that a
        // test scripts later.
        player.wait(2);  // The timer's first tick asks for the award counters too.
        player.tapPicture("giftcode-icon.png");
    }
    void expectAnswer(std::string_view code, const char* key) {
        redeem(code);
        acknowledge(key);
    }
    bool isOpen() { return player.sees(player.ofClass("GiftLayer")); }

    Neighbour ann{realm, "Ann"};
};

TEST_F(GiftCodes, AnInvitationThenEveryGiftCodeClosesThePopupForGood) {
    const int waiting = hero().achievementAwards;
    expectAnswer(ann.invitation, "Meg_jlyff");
    // The popup opens on the invitation side, which sends type=2; the gift code side sends type=1.
    EXPECT_EQ(realm.lastBody(kEndpoint), "DeviceID=test&code=" + ann.invitation + "&type=2");
    EXPECT_TRUE(player.seesText("Msg_wxdum") && !player.seesPicture("friends-Hbn*"));
    realm.withPlayer(ann.account.playerId,
                     [](realm::Player& inviter) { EXPECT_EQ(inviter.timesEver(realm::Event::FriendInvited), 1); });

    expectAnswer("welcome1", "Meg_jlyff");
    // One for the invitation and one for the first gift code.
    EXPECT_EQ(hero().achievementAwards, waiting + 2);
    // A used code is refused, and the popup stays because "holdfast" is still to be redeemed.
    expectAnswer("welcome1", "Meg_lgl");
    ASSERT_TRUE(isOpen());
    expectAnswer("holdfast", "Meg_jlyff");
    EXPECT_FALSE(isOpen() || player.seesPicture("giftcode-icon.png"));

    player.restart();
    player.logIn();
    EXPECT_FALSE(player.seesPicture("giftcode-icon.png"));
}

TEST_F(GiftCodes, TheLastGiftCodeLeavesTheInvitation) {
    player.tapText("Msg_dhm");
    for (const char* code : {"welcome1", "holdfast"}) expectAnswer(code, "Meg_jlyff");
    EXPECT_TRUE(player.seesText("Msg_yqmyxj") && !player.seesPicture("friends-Hbn*"));

    // With the invitation still unused, the icon must remain on the home scene and open the popup
    // again.
    player.tapPicture("main-HUO-closeBN.png");
    player.tapPicture("giftcode-icon.png");
    expectAnswer(ann.invitation, "Meg_jlyff");
    EXPECT_FALSE(isOpen());
}

TEST_F(GiftCodes, RefusalsAreExplained) {
    // No box is acknowledged for an empty code; the request count below shows that nothing was
    // sent.
    redeem("");
    // Five characters are too few, and the other two have eight but hold capitals or punctuation.
    // All three are refused before a request is made.
    for (const char* code : {"short", "WELCOME1", "a'b\\cdef"}) expectAnswer(code, "Meg_yqm");
    EXPECT_EQ(realm.requestCount(kEndpoint), 0);
    expectAnswer(hero().invitationCode, "Meg_bnyzj");
    expectAnswer("welcome1", "Meg_yqmwx");

    player.tapText("Msg_dhm");
    expectAnswer("short", "Meg_dhm");
    expectAnswer("nosuchcode", "Meg_dhmysy");
    // The ten characters of "nosuchcode" are cut to the first eight.
    EXPECT_EQ(realm.lastBody(kEndpoint), "DeviceID=test&code=nosuchco&type=1");
    EXPECT_EQ(player.input().text(), "");
    realm.answerNext(kEndpoint, R"({"result":"3"})");
    expectAnswer("welcome1", "s_Tips3");
    // The code itself is accepted here; the failure comes from the request for the award counters
    // that follows it.
    realm.answerNext("day_award_num.php", R"({"result":"3"})");
    expectAnswer("welcome1", "F_wlbgl");

    realm.answerNext(kEndpoint, R"({"result":"4"})");
    expectAnswer("holdfast", "s_Tips1");
    player.until(player.ofClass("LoginScene"));
}

TEST_F(GiftCodes, TheOnlineRewardsCountdownIsSavedOrRestarted) {
    struct Case {
        int countdown, stored, thenStored;
    };
    // The 600 comes from the first online entry of class 1, past the 1 of class 0 and before the
    // later 2. A countdown of 40 is saved over the stored 5, while 9000 is replaced by 600. At 0 a
    // stored 5 stays, but a stored -1 becomes 600; at -1 nothing changes.
    for (const Case& each : {Case{9000, 5, 600}, Case{0, -1, 600}, Case{0, 5, 5}, Case{-1, -1, -1}, Case{40, 5, 40}}) {
        GlobalSchedule::share().stop();
        GlobalSchedule::share().onlineRewardCountdown = each.countdown;
        settings().setInt("ReTime", each.stored);
        realm.answerNext(kEndpoint, R"({"result":"2"})");
        realm.answerNext("day_award_num.php",
                         R"({"result":"2","online":[{"class":"0","second":"1"},{"class":"1","second":"600"},
                                                    {"class":"1","second":"2"}]})");
        expectAnswer("abcdefgh", "Meg_jlyff");
        EXPECT_EQ(settings().getInt("ReTime"), each.thenStored) << each.countdown;
    }
}

}  // namespace
}  // namespace game
