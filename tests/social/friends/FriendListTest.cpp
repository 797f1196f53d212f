/*
 * Drives the friends scene as a simulated player against a test realm: the list and its pop-up,
 * search, requests and the gift box. Tests set up the realm first, through befriend, beAskedBy,
 * receive, arrange or a queued reply, and then enter with startAtFriends, because the scene shows
 * what the realm answered on entry. Checks read both the screen and the requests that the realm
 * recorded, so a test can tell a refusal by the client from one by the realm. Replies that are
 * queued or lost apply to the next call of that page and must be set before the tap that causes
 * it.
 */
#include <map>
#include <set>

#include "tests/social/friends/FriendsTest.h"
#include "tests/support/Sight.h"

namespace game {
namespace {

using testing::HasSubstr;

class FriendsList : public FriendsTest {};

TEST_F(FriendsList, RowsShowTitlesTimesAndTheirOwnHeads) {
    const auto t = [](const char* key) { return text(key); };
    const std::string lastSeen = t("F_zhdl"), minutes = t("F_fzq"), hours = t("F_xsq"), actions = t("F_hd");
    // The values sit on the edges where a row changes. A time of 59 seconds has its own wording,
    // 60 reads as 1 minute, 3599 as 59 minutes (3599 / 60, rounded down), 3600 as 1 hour and 7300
    // as 2 hours. Likewise 59 points give no title, 60 the first one, and 240 and 241 fall on two
    // sides of a step.
    const struct {
        int points, level, last;
        std::string shown;
        const char* head;
    } cases[] = {
        {59, 7, 59, "|Lv07|" + t("F_zhdl_f") + "|", "headpic01.png"},
        {60, 10, 60, "|Lv10|" + lastSeen + "1" + minutes + "|" + actions + "|" + t("F_psxf") + "|", "headpic07.png"},
        {240, 1, 3599, "59" + minutes + "|" + actions + "|" + t("F_yjrg") + "|" + t("F_qyz") + "|240", "headpic02.png"},
        {241, 1, 3600, lastSeen + "1" + hours + "|" + actions + "|" + t("F_jlzy"), "headpic12.png"},
        {300, 1, 7300, "2" + hours + "|" + actions + "|" + t("F_qtsz"), "headpic05.png"},
    };
    Json friends;
    // Names are built from the points, so the points must differ between cases: rowOf finds a row
    // by its name alone.
    for (const auto& each : cases) {
        friends.push(Json::object({{"name", format("P{}", each.points)},
                                   {"headPic", each.head},
                                   {"num", each.points},
                                   {"level", each.level},
                                   {"last", each.last}}));
    }
    // The canned reply stands in for the realm's own list, which allows exact ages and points; its
    // gift count 1234 comes back at the end as "1,234".
    realm.answerNext("friend.php", Json::object({{"result", "2"}, {"gift", "1234"}, {"Friends", friends}}).dump());
    startAtFriends();
    for (const auto& each : cases) {
        const support::Query row = rowOf(format("P{}", each.points));
        EXPECT_THAT(row.text(), HasSubstr(each.shown));
        EXPECT_TRUE(player.sees(player.picture(each.head).in(row))) << each.head;
    }
    EXPECT_FALSE(player.sees(player.text("F_psxf").in(rowOf("P59"))));
    // Rows fill two columns from left to right: the second friend stands beside the first, the
    // third below it.
    EXPECT_EQ(rowOf("P59").centre().y, rowOf("P60").centre().y);
    EXPECT_EQ(rowOf("P59").centre().x, rowOf("P240").centre().x);
    EXPECT_TRUE(player.seesLabel("1,234"));
}

TEST_F(FriendsList, TheChatButtonStandsClearOfTheRowsInEitherFrame) {
    for (int i = 1; i <= 7; ++i) befriend({.name = format("P{}", i)});
    inEachFrame([&] {
        // The scene is entered again for each frame, so that rows and button are measured in the
        // layout being tried.
        startAtFriends();
        const Rect chat = player.picture("main-BN-talk.png")->worldBounds();
        for (engine::Node* row : player.picture("friends-userBG.png").all()) {
            const std::optional<Rect> shown = support::shownPart(*row);
            // A row without a shown part can't cover the button and passes; the others are
            // compared by their shown part, not their full bounds.
            EXPECT_FALSE(shown && shown->intersects(chat)) << row->worldBounds().left();
        }
    });
}

TEST_F(FriendsList, CallsGiftsAndBlessingsAreSent) {
    const realm::Id ann = befriend({.name = "Ann", .occasion = 12});
    // This is exactly the price of one blessing: the gold label must read 0 after it. With 999 the
    // next test is refused.
    arrange([](realm::Player& me) { me.setBalance(realm::Currency::Gold, 1000); });
    startAtFriends();

    act("Ann", "F_dzh");
    EXPECT_EQ(realm.lastBody("sendGift_.php"), format("friend={}&type=1&DeviceID=test", ann));
    // The 4 is what remains of five calls a day after this one.
    EXPECT_TRUE(player.sees(player.labelContaining(text("F_nyjx") + "4" + text("F_hyzstl"))));
    EXPECT_FALSE(bar().isVisible());
    acknowledge("F_zscg");
    act("Ann", "F_slw");
    acknowledge("F_zshy");
    // Ann starts at 0 points, so 2 is what the call and the gift have added together.
    EXPECT_EQ(player.picture("friends-powerheart.png").text(), "2");

    EXPECT_TRUE(shows("Particles"));
    tapInRow("Ann", "F_hd");
    // The realm's sentence for the current language holds a # where the level goes; with occasion
    // 12 it must read 12.
    EXPECT_TRUE(player.seesLabel(
        engine::replaceAll(std::string(realm::kOccasion.in(static_cast<int>(language()))), "#", "12")));
    player.tapText("F_szf");
    player.tapText("F_Tipszf");
    acknowledge("F_zfhycg");
    // The particles mark a friend with an occasion to bless, so they must go once the blessing is
    // sent.
    EXPECT_FALSE(shows("Particles"));
    EXPECT_EQ(player.picture("gold_bg.png").text(), "0");

    tapInRow("Ann", "F_hd");
    // The call and the blessing are used up, and Ann was arranged without a card to lend.
    for (const char* key : {"F_dzh", "F_szf", "F_bjzz"}) EXPECT_FALSE(player.text(key).enabled()) << key;
    // This point lies outside the pop-up; a tap there closes it and must leave the list as it was.
    player.tap({20, 320});
    EXPECT_FALSE(shows("InterMenuLayer"));
    EXPECT_TRUE(isAtList());
}

TEST_F(FriendsList, LimitsAreMetBeforeSendingAndLeadToTheShop) {
    befriend({.name = "Ann", .occasion = 2});
    arrange([](realm::Player& me) {
        // Five is the daily limit for both, and 999 gold is one short of a blessing, so each of
        // the three actions meets its own refusal.
        me.daily("friends.callsSent") = me.daily("friends.giftsSent") = 5;
        me.setBalance(realm::Currency::Gold, 999);
    });
    startAtFriends();
    act("Ann", "F_szf");
    acknowledge("F_jbbz");
    act("Ann", "F_slw");
    acknowledge("F_sx");

    // Only the client's copy is emptied. The daily limit is still reached, yet the offer to buy
    // must now come up, which shows that the stock is looked at before the limit.
    hero().friendGifts = 0;
    act("Ann", "F_slw");
    player.tap(player.text("s_buy"));
    EXPECT_EQ(realm.requestCount("malllist.php"), 1);
    goBack();
    act("Ann", "F_dzh");
    player.tapText("L_moeny");
    EXPECT_EQ(realm.requestCount("iapproduct.php"), 1);
    goBack();
    EXPECT_TRUE(isAtList());
    // The client has refused by itself: none of the attempts may reach the realm.
    EXPECT_EQ(realm.requestCount("sendGift_.php"), 0);
}

TEST_F(FriendsList, RemovalIsConfirmedAndFaultsAreTold) {
    befriend({.name = "Ann"});
    befriend({.name = "Bob"});
    startAtFriends();
    // Taken before the removal, because Ann's row is gone afterwards and Bob's must have moved up
    // into this place.
    const Point first = rowOf("Ann").centre();
    act("Ann", "F_schy");
    player.tapText("L_qx");
    EXPECT_EQ(realm.requestCount("friendmanage.php"), 0);
    // Cancelling closes only the question; the pop-up is still open, so its button can be tapped
    // without going through the row again.
    player.tapText("F_schy");
    // The transfer is lost once; acknowledging the box sends it again, and only then does Ann
    // leave the list.
    realm.dropNext("friendmanage.php");
    player.tapText("L_define");
    acknowledge("F_wlbgl_cs");
    EXPECT_FALSE(player.seesLabel("Ann"));
    EXPECT_EQ(rowOf("Bob").centre(), first);

    // The order matters: code 4 has to come last, since its message ends at the login scene, where
    // Bob's row can't be tapped any more.
    for (const auto& [code, key] : {std::pair(3, "s_Tips3"), {5, "F_jbbzTips"}, {4, "s_Tips4"}}) {
        realm.answerNext("sendGift_.php", format(R"({{"result":"{}"}})", code));
        act("Bob", "F_slw");
        acknowledge(key);
    }
    EXPECT_TRUE(shows("LoginScene"));
}

TEST_F(FriendsList, GoingBackAlwaysRemovesTheShop) {
    // An open request gives the request screen a row, and later gives the home screen its badge.
    beAskedBy("Ann");
    startAtFriends();
    for (const auto& [art, screen] : {std::pair("CMSG-30", "EMailList"), {"fFriend-26", "RequestFriend"}}) {
        tapRow(art);
        player.wait(0.3);
        player.tapPicture("CMbn_buy.png");
        ASSERT_TRUE(shows("ShopLayer"));
        // The first step back takes away only the shop and uncovers the screen below; the second
        // leads to the list.
        goBack();
        EXPECT_TRUE(shows(screen) && !shows("ShopLayer")) << player.screen();
        goBack();
        EXPECT_TRUE(isAtList());
    }
    tapRow("helpFcard-24");
    player.tapPicture("gem_BN.png");
    goBack();
    EXPECT_TRUE(isAtList());

    // With the flag cleared, the same visit to the shop ends at home instead of at the list.
    hero().event = false;
    player.tapPicture("gem_BN.png");
    goBack();
    EXPECT_TRUE(isAtHome());
    // Ann's request was never answered, so the badge must still be there.
    EXPECT_TRUE(hasBadge("friends-05"));
}

// Arranged players are the crowd of every list of people; each must look like himself, not like all the rest.
TEST_F(FriendsList, ArrangedFriendsShowHeadsOfTheirOwn) {
    std::map<std::string, std::string> heads{{"Ann", ""}, {"Bob", ""}, {"Cid", ""}};
    std::set<std::string> different;
    for (auto& [name, head] : heads) {
        const realm::Id id = befriend({.name = name, .points = 10});
        // A plain reference to the map's value, since not every compiler lets a lambda capture a
        // structured binding.
        std::string& kept = head;
        realm.withPlayer(id, [&kept](const realm::Player& other) { kept = other.headPicture; });
        // The head is read after withPlayer has filled it in. Equal heads collapse in the set, so
        // its size reaches three only when all of them differ.
        different.insert(head);
    }
    EXPECT_EQ(different.size(), heads.size());
    startAtFriends();
    for (const auto& [name, head] : heads) EXPECT_TRUE(player.sees(player.picture(head).in(rowOf(name)))) << name;
}

TEST_F(FriendsList, SearchesAndAsks) {
    // The & would split the form body if the word were sent unescaped, and searching "n&c" for
    // "Ann&Co" also tries a match inside the name and in another case.
    const realm::Id ann = realm.createPlayer("Ann&Co").playerId;
    startAtFriends();
    tapRow("addfriend-22");
    // Eight players are offered before any word has been typed.
    EXPECT_EQ(player.count(player.text("F_tj")), 8);

    player.fill(player.input(), "n&c");
    tapRow("findF-26");
    EXPECT_EQ(player.count(player.text("F_tj")), 1);
    EXPECT_TRUE(player.seesLabel("n&c"));
    tapInRow("Ann&Co", "F_tj");
    EXPECT_EQ(realm.lastBody("friendmanage.php"), format("DeviceID=test&type=1&userId={}", ann));
    acknowledge("F_hyqq");
    realm.answerNext("friendmanage.php", R"({"result":"6"})");
    tapInRow("Ann&Co", "F_tj");
    acknowledge("F_tjsb_1");

    // The row that a failed search leaves behind has no player any more.
    realm.answerNext("friendmanage.php", R"({"result":"9"})");
    tapRow("findF-26");
    acknowledge("s_Tips3");
    tapInRow("Ann&Co", "F_tj");
    // The last body is still that of the search with an empty field, type=5 without a word; so the
    // tap on the leftover row has sent nothing and only shows a hint.
    EXPECT_EQ(realm.lastBody("friendmanage.php"), "DeviceID=test&type=5");
    EXPECT_TRUE(player.seesText("F_srcznc"));

    // A lost transfer empties the field as a reply does, and the retry box asks for the same word again.
    player.fill(player.input(), "Ann");
    realm.dropNext("friendmanage.php");
    tapRow("findF-26");
    EXPECT_EQ(player.input().text(), "");
    EXPECT_TRUE(player.seesLabel("Ann")) << "the searched word is the placeholder";
    acknowledge("F_wlbgl_cs");
    EXPECT_EQ(realm.lastBody("friendmanage.php"), "DeviceID=test&type=4&word=Ann");
    EXPECT_EQ(player.count(player.text("F_tj")), 1);
}

TEST_F(FriendsList, RequestsAreAnswered) {
    // Seven requests are one more than the list holds without scrolling: touch is on at seven and
    // must go off once the first refusal leaves six.
    for (int i = 1; i <= 7; ++i) beAskedBy(format("Ask{}", i));
    startAtFriends();
    EXPECT_TRUE(hasBadge("fFriend-26"));
    tapRow("fFriend-26");
    const support::Query list = player.ofClass("ScrollView").in(player.ofClass("RequestFriend"));
    EXPECT_TRUE(list->isTouchEnabled());
    tapInRow("Ask1", "F_jj");
    EXPECT_FALSE(list->isTouchEnabled());
    tapInRow("Ask3", "F_ty");
    EXPECT_FALSE(player.seesLabel("Ask1") || player.seesLabel("Ask3"));

    // Accepting fails here with an offer to visit the shop, and the request has to survive it.
    realm.answerNext("friendmanage.php", R"({"result":"5"})");
    tapInRow("Ask2", "F_ty");
    EXPECT_TRUE(player.seesText("F_tjhysb"));
    player.tapText("L_moeny");
    EXPECT_TRUE(shows("ShopLayer"));
    goBack();
    // Of seven, Ask1 was refused and Ask3 accepted; Ask2 failed and still counts, which leaves
    // five.
    EXPECT_EQ(player.count(player.text("F_ty")), 5);
    goBack();
    EXPECT_EQ(player.count(player.text("F_hd")), 1);
    EXPECT_TRUE(player.seesLabel("Ask3"));
}

TEST_F(FriendsList, WithNobodyAskingTheRequestsShowTheirEmblem) {
    // Starts with one request, so that the emblem is seen to appear when the last one is answered
    // and not merely on opening.
    beAskedBy("Ask1");
    startAtFriends();
    tapRow("fFriend-26");
    EXPECT_FALSE(player.seesPicture("friends-requests-none.png"));
    tapInRow("Ask1", "F_ty");
    EXPECT_TRUE(player.seesPicture("friends-requests-none.png"));
}

class GiftBox : public FriendsTest {
protected:
    // Every gift has the same button caption, so the row is found by its description first and the
    // button is then looked up inside it.
    void claim(std::string_view descriptionKey) {
        const auto item = player.picture("friends-gift.png").with(player.labelContaining(text(descriptionKey)));
        player.tap(player.text("F_lq").in(item));
    }
    void close() { player.tapPicture("main-HUO-closeBN.png"); }
};

TEST_F(GiftBox, AcceptingGivesStaminaFriendshipAndCards) {
    using enum realm::GiftType;
    receive(befriend({.name = "Ann", .points = 312}), {Call, Gift, Blessing, InvitedVeteran});
    // Stamina is spent beforehand, so that what the gift gives back can show in the 67 checked
    // below.
    arrange([](realm::Player& me) { me.spend(realm::Currency::Stamina, 100); });
    startAtFriends();
    tapRow("Fbonus-20");
    EXPECT_THAT(player.picture("friends-gift.png").nth(0).text(), HasSubstr("Ann" + text("F_GiftTips1")));
    claim("F_GiftTips1");
    acknowledge("F_lqcg");
    // The call adds 5 to the 312 arranged; the gift and the blessing together bring 3 more, to
    // 320.
    EXPECT_TRUE(player.seesLabel("317"));
    claim("F_GiftTips2");
    acknowledge("F_jscg");
    claim("F_GiftTips3");
    acknowledge("F_lqhyzfcg");
    EXPECT_TRUE(player.seesLabel("320"));
    EXPECT_EQ(hero().stamina, 67);
    close();
    // The fourth gift is still unclaimed, so closing the box must keep the badge.
    EXPECT_TRUE(hasBadge("Fbonus-20"));

    tapRow("Fbonus-20");
    // The realm has handed out the cards but its answer is lost. The repeated request must show
    // the same two cards without giving them twice, which expectRealmAgrees would reveal.
    realm.loseNextReply("getGiftAward.php");
    claim("F_GiftTips6");
    acknowledge("F_wlbgl_cs");
    // Both cards open at once, one above the other, and each tap closes the top one.
    for (int popups = 2; popups > 0; --popups) {
        EXPECT_EQ(player.count(player.ofClass("CardInfo")), popups);
        player.tap({400, 300});
    }
    EXPECT_FALSE(player.text("F_lq").enabled());
    close();
    EXPECT_FALSE(hasBadge("Fbonus-20"));
    expectRealmAgrees();
}

TEST_F(GiftBox, AnInviterGetsCardsWhenTheCodeIsUsedAndAtTheGuestsTwentiethLevel) {
    const realm::Id guest = realm.createPlayer("Ann").playerId;
    arrange([guest](realm::Player& me) {
        realm::Player& ann = me.world.player(guest);
        // The code has to be used before the level is reported, because it is what makes Ann this
        // player's guest.
        EXPECT_TRUE(ann.useInvitation(me.invitationCode));
        ann.report(realm::Event::LevelGained, {.subject = 20});
    });
    startAtFriends();
    // Counted before the box is opened; the difference must be 3, one card for the code and two
    // for the level.
    const std::size_t cards = hero().bag.size();
    tapRow("Fbonus-20");
    for (const char* gift : {"F_GiftTips5", "F_GiftTips6"}) {
        claim(gift);
        while (shows("CardInfo")) player.tap({400, 300});
    }
    EXPECT_EQ(hero().bag.size(), cards + 3);
    expectRealmAgrees();
}

TEST_F(GiftBox, DailyLimitsAreMetBeforeSending) {
    receive(befriend({.name = "Ann"}), {realm::GiftType::Call, realm::GiftType::Gift});
    arrange([](realm::Player& me) { me.daily("friends.callsAccepted") = me.daily("friends.giftsAccepted") = 5; });
    startAtFriends();
    // A box that failed to load must not count as emptied: the badge stays, and the second opening
    // gets the real gifts.
    realm.answerNext("giftbox.php", R"({"result":"3"})");
    tapRow("Fbonus-20");
    acknowledge("s_Tips3");
    close();
    EXPECT_TRUE(hasBadge("Fbonus-20"));

    tapRow("Fbonus-20");
    claim("F_GiftTips2");
    acknowledge("F_lqsbqy_1");
    claim("F_GiftTips1");
    player.tapText("L_moeny");
    EXPECT_TRUE(shows("ShopLayer"));
    // Both refusals come from the client's own counts, before any request.
    EXPECT_EQ(realm.requestCount("getGiftAward.php"), 0);
}

}  // namespace
}  // namespace game
