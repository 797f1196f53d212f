/*
 * Tests the customer service pages of the system menu: writing a complaint, reading the clerk's
 * answer, replying, rating and failing requests. Complaints go to the test realm, whose clerk
 * answers once enough time has been skipped, so the tests steer a ticket's state by when they
 * skip. Every action uses the same endpoint and is told apart by the "type" in its body.
 */
#include "Classes/account/login/LoginScene.h"
#include "Classes/account/menu/Tickets.h"
#include "tests/account/menu/MenuFixture.h"

namespace {

using namespace game;
using testing::EndsWith;

class Support : public support::MenuFixture {};

TEST(Tickets, ShowAsMuchOfATimeAsThereIs) {
    EXPECT_EQ(FormartTime("2014-05-06 17:08:09", true), "2014/05/06");
    EXPECT_EQ(FormartTime("2014-05-06 17:08:09", false), "17:08");
    // A time that is cut short gives what there is of the date, and an empty text instead of a
    // clock time.
    EXPECT_EQ(FormartTime("2014-0", true), "2014/0");
    EXPECT_EQ(FormartTime("2014-0", false), "");
}

TEST_F(Support, TheFormHasLimitsAndKeepsItsText) {
    startInMenu("M_lxkf");
    player.tapText("M_wjss");
    player.tapText("M_fs");
    expectBox("F_djsrxx");
    // 33 characters, but 35 bytes in UTF-8. This fills the title: one more "x" brings the box.
    const std::string title = std::string(32, 't') + "金";
    submit({title}, "M_fs");
    expectBox("F_yjnr");
    player.tap(player.input().nth(0));
    player.type("x");
    expectBox("M_bttz");
    player.fill(player.input().nth(1), std::string(299, 'c'));
    player.tap(player.input().nth(1));
    player.type("x");
    expectBox("M_hfnr");
    // The one request came from opening the page; none of the refusals above reached the realm.
    EXPECT_EQ(realm.requestCount(kComplaints), 1);

    player.tapText("M_xtsz");
    player.tapText("M_lxkf");
    player.tapText("M_wjss");
    EXPECT_EQ(player.input().nth(0).text(), title);
    // Still 299: the refused "x" was not added.
    EXPECT_EQ(player.input().nth(1).text().size(), 299u);
    realm.answerNext(kComplaints, R"({"result":"5","Message":0})");
    submit({"a", "b"}, "M_fs");
    EXPECT_EQ(realm.lastBody(kComplaints), "DeviceID=test&type=1&content=b&mailtag=a");
    expectBox("M_sssbTips");
}

TEST_F(Support, ATicketIsAnsweredRepliedToAndRated) {
    startInMenu("M_lxkf");
    complain("First", "Help");
    // Skipped between the two complaints, so the first is answered while the second still waits.
    // The list shows the newer one on top.
    player.skip(kClerkSeconds);
    complain("Second", "Help again");
    EXPECT_TRUE(player.seesPicture("menu-answered.png"));
    player.tapText("M_sshf");
    EXPECT_THAT(player.picture("menu-msgbg.png").nth(0).text(), EndsWith("Second|" + text("M_ddhf")));
    EXPECT_THAT(player.picture("menu-msgbg.png").nth(1).text(), EndsWith("First|" + text("M_yjhf")));

    // A movement of 5 counts as a drag and opens nothing, while one of 4 is still a tap and opens
    // the ticket.
    const Point row = player.label("First").centre();
    player.drag(row, row + Point(0, 5));
    EXPECT_FALSE(player.seesText("M_gdh"));
    player.drag(row, row + Point(0, 4));
    player.wait(0.5);
    EXPECT_GT(player.text("M_ns").centre().y, player.text("M_yxkf").centre().y);

    player.tapText("M_hf");
    player.tapText("M_fs");
    expectBox("M_nrbnwk");
    submit({std::string(300, 'r')}, "M_fs");
    expectBox("M_hfnr");
    submit({"Thanks"}, "M_fs");
    expectBox("M_hfcg");
    // The reply makes the ticket wait for the clerk again, so nothing is left to mark as answered.
    EXPECT_FALSE(player.seesPicture("menu-answered.png"));

    for (const char* title : {"First", "Second"}) {
        player.tapText("M_sshf");
        player.tapLabel(title);
        player.tapText("M_my");
        // Declining sends no rating, and the ticket stays open for the other button.
        expectBox("Msg_GMEnd", "L_qx");
        player.tapText("M_bmy");
        expectBox("Msg_GMEnd");
        expectBox("M_gxpj");
    }
    EXPECT_EQ(realm.lastBody(kComplaints), "DeviceID=test&type=8&msgId=2&isSatisfy=2");
    // Both tickets are rated by now, so the list has nothing to show and a box says so.
    player.tapText("M_sshf");
    expectBox("M_mysscl");
}

TEST_F(Support, CopesWithFailures) {
    startInMenu();
    realm.dropNext(kComplaints);
    player.tapText("M_lxkf");
    EXPECT_FALSE(player.sees<MessageBox>());
    EXPECT_TRUE(player.seesText("M_tcdl"));

    realm.answerNext(kComplaints, R"({"result":"3"})");
    player.tapText("M_lxkf");
    // Pressed through the box itself, so this step passes whatever the text is.
    player.tap(player.picture("Login-BN01.png").in(player.the<MessageBox>()));
    // An unexpected result that still carries a ticket of an unknown type: the box appears, and
    // the ticket can be tapped all the same.
    realm.answerNext(kComplaints, R"({"result":"2","Message":[{"complaintTag":"Odd","complaintType":"7"}]})");
    player.tapText("M_sshf");
    expectBox("s_Tips3");

    realm.answerNext(kComplaints, R"({"result":"4"})");
    player.tapLabel("Odd");
    player.until<LoginScene>();
    EXPECT_TRUE(player.seesText("s_Tips4"));
}

}  // namespace
