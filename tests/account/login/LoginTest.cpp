/*
 * Drives the login screens against a test realm, from the start button to the main scene, and
 * checks the boxes, the saved account and the requests sent. Most tests open a form, submit texts
 * from the top input down and expect a box named by its text key. Replies that the realm would not
 * give by itself are queued just before the tap that asks for them. The rules for names, passwords
 * and codes are also tested directly, without a screen.
 */
#include "Classes/account/AccountRules.h"
#include "Classes/account/login/MangerAccount.h"
#include "Classes/foundation/app/EntryPoints.h"
#include "Classes/foundation/app/SavedAccount.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/hub/HubCodes.h"
#include "Classes/hub/home/MainScene.h"
#include "tests/support/GameTest.h"

namespace {

using namespace game;
using testing::HasSubstr;
using testing::Not;

class Logins : public support::GameTest {
protected:
    void open(const char* choiceKey) {
        player.tapText("L_zhgl");
        player.tapText(choiceKey);
    }

    /// Fills the form's inputs from the top, and presses its done button.
    void submit(const std::vector<std::string>& texts) {
        for (int i = 0; i < static_cast<int>(texts.size()); ++i) player.fill(player.input().nth(i), texts[i]);
        player.tapText("L_define");
    }
};

TEST(AccountRules, MeanWhatTheirMessagesSay) {
    using namespace accountRules;
    // The cases sit on the limits: 3 and 15 characters pass, 2 and 16 fail. A digit may come
    // first, an underscore may not.
    for (const char* name : {"abc", "0_a", "abcdefghijklmno"}) EXPECT_TRUE(isAccountName(name)) << name;
    for (const char* name : {"ab", "_abc", "abcdefghijklmnop", "ab c"}) EXPECT_FALSE(isAccountName(name)) << name;
    EXPECT_FALSE(isNewPassword("abcde"));
    EXPECT_TRUE(isNewPassword("abcdef"));
    EXPECT_TRUE(containsEmail("see <a@b.org>!"));
    EXPECT_FALSE(containsEmail("a.b.org"));
    EXPECT_TRUE(isInvitationCode("abcd1234"));
    // One capital letter, then one character too few and one too many: a code has exactly eight.
    for (const char* code : {"Abcd1234", "abcd123", "abcd12345"}) EXPECT_FALSE(isInvitationCode(code)) << code;
}

TEST_F(Logins, ANewDeviceGetsAnAccountAndKeepsItOverARestart) {
    player.start();
    // A mark left on the device by earlier play. Getting a new account has to clear it, which is
    // checked after the login.
    tutorial::mark(tutorial::kTower);
    player.tapText("L_starGame");
    player.until<MainScene>();
    const int id = hero().id;
    EXPECT_EQ(hero().nickname, format("p_{}", id));
    EXPECT_FALSE(tutorial::done(tutorial::kTower));

    player.restart();
    // Seen before any login, so the name and level come from what the device saved.
    EXPECT_TRUE(player.sees(player.labelContaining(format("p_{}  lv:1", id)))) << player.screen();
    player.logIn();
    EXPECT_EQ(hero().id, id);
    // Still one after the second login: the restart used the saved account and did not register
    // another.
    EXPECT_EQ(realm.requestCount("RegisterAccount.php"), 1);

    const std::string secrets[] = {savedAccount::password(), hero().sessionKey};
    for (const std::string& secret : secrets) EXPECT_THAT(player.log(), Not(HasSubstr(secret)));
}

TEST_F(Logins, AnUnboundDeviceAccountCannotBeLeft) {
    player.logIn();
    backToGameStartLayer();
    player.settle();
    open("L_zczh");
    expectBox("Meg_fzzhds");
    // The first attempt was to register, this one is to switch; both have to end in the same
    // refusal.
    player.restart();
    player.tapText("L_zhgl");
    player.tapText("L_qhzh");
    expectBox("Meg_fzzhds");
}

TEST_F(Logins, ADeviceWhoseSavedPasswordIsOutOfDateMayTypeTheNewOne) {
    player.rememberAccount(account().account, "outdated");
    player.start();
    open("L_qhzh");
    submit({account().account, account().password});
    player.until<MainScene>();
    EXPECT_EQ(hero().id, account().playerId);
}

TEST_F(Logins, AnAccountLeftWithoutAPlayerGetsTheHeroFormAtItsNextLogin) {
    player.start();
    open("L_zczh");
    submit({"ann", "secret1", "secret1", "a@b.org"});
    player.tapPicture("main-HUO-closeBN.png");
    player.tapText("L_starGame");

    // The name has 16 characters and is refused for its form. The next ones are well formed, but
    // "bert" differs from a taken name only in case, and "p_1" looks like the names that new
    // players are given.
    submit({"Annabella Lovely", ""});
    expectBox("Meg_ncgz");
    realm.createPlayer("Bert");
    submit({"bert", ""});
    expectBox("Meg_ncbsy");
    submit({"p_1", ""});
    expectBox("Meg_ncbhf");
    // The request is lost once. Confirming the box sends it again, so the main scene is reached
    // without another submit.
    realm.dropNext("RegisterHeroInfo_.php");
    submit({"Ann", ""});
    expectBox("F_wlbgl_cs");
    player.until<MainScene>();
    // No picture was tapped, so this is the form's preselected one.
    EXPECT_EQ(hero().headPicName, "headpic07.png");
    EXPECT_NE(ServerList::share().bing, "1");
}

TEST_F(Logins, OnlyAnOpenServerCanBeChosen) {
    player.start();
    Json& servers = ServerList::share().servers;
    const Json first = servers[0];
    servers.push(Json(first).set("id", "8").set("name", "Closed").set("status", "0"));
    servers.push(Json(first).set("id", "9").set("name", "Busy").set("num", "3"));
    open("L_zczh");
    submit({"ann", "secret1", "secret1", "a@b.org"});
    // The order matters: Busy is chosen first, and the tap on Closed must then leave it chosen.
    // That is why both rounds expect Busy on the form, and the request carries its id, 9.
    for (const char* name : {"Busy", "Closed"}) {
        player.tapPicture("bonus-LongxBN.png");
        EXPECT_TRUE(player.seesText("server_status_1") && player.seesText("server_status_4"));
        player.tapLabel(name);
        EXPECT_TRUE(player.seesLabel("Busy") && player.seesText("server_status_3")) << player.screen();
    }
    submit({"Ann", ""});
    EXPECT_THAT(realm.lastBody("RegisterHeroInfo_.php"), HasSubstr("&serverID=9&gender=0&"));
    EXPECT_EQ(ServerList::share().chosenIndex, 2);
}

TEST_F(Logins, AShortServerListLeavesItsRoomToTheRealmsCrest) {
    player.start();
    open("L_zczh");
    submit({"ann", "secret1", "secret1", "a@b.org"});
    Json& servers = ServerList::share().servers;
    const Json first = servers[0];
    // The list only grows, so the counts have to ascend. From 1 to 3, the loop adds the ids 11 and
    // 12.
    for (const int count : {1, 3, 12}) {
        while (servers.size() < count) servers.push(Json(first).set("id", std::to_string(servers.size() + 10)));
        player.tapPicture("bonus-LongxBN.png");
        // The button that opens the table and the table's rows share this picture; with the table
        // open, the matches are its rows.
        const auto rows = player.picture("bonus-LongxBN.png");
        if (count < 10) {
            ASSERT_TRUE(player.seesPicture("login-servers-crest.png")) << count;
            // World y grows upwards, so the crest's top being less than the last row's bottom
            // means that it lies wholly below the rows.
            EXPECT_LT(player.picture("login-servers-crest.png")->worldBounds().top(),
                      rows.nth(-1)->worldBounds().bottom());
        } else {
            EXPECT_FALSE(player.seesPicture("login-servers-crest.png")) << "a full list has no room for it";
        }
        // Choosing a row closes the table, so that the next round can open it again.
        player.tap(rows.nth(0));
    }
}

TEST_F(Logins, RefusalsAreExplainedAndLeaveTheStartButtonWorking) {
    startAtLogin();
    // 77 stands for a code that the client does not know; it gets the same message as 1.
    const std::pair<const char*, const char*> refusals[] = {{"1", "Meg_dlsb"}, {"3", "Meg_zh"},    {"4", "Meg_mmcw"},
                                                            {"5", "Meg_zhsd"}, {"7", "Meg_fwqwh"}, {"77", "Meg_dlsb"}};
    for (const auto& [code, key] : refusals) {
        realm.answerNext("LoginAccount.php", format(R"({{"result":"{}"}})", code));
        player.tapText("L_starGame");
        expectBox(key);
    }
    realm.answerNext("LoginHeroInfo_.php", R"({"result":"3"})");
    player.tapText("L_starGame");
    expectBox("Meg_zhyc");
    // Joined, so that one comparison shows both to be empty. With the account forgotten, the next
    // tap on the start button registers anew, which is why the hero registration is the request
    // answered below.
    EXPECT_EQ(savedAccount::name() + savedAccount::password(), "");

    // A server that answers 0 is told apart from a network that fails.
    realm.answerNext("RegisterHeroInfo_.php", "0");
    player.tapText("L_starGame");
    expectBox("Meg_fwqwh1");
}

TEST_F(Logins, RegistrationChecksBothFormsAndSendsTheChoices) {
    startAtLogin();
    open("L_zczh");
    // Each row breaks one rule and keeps the rest valid, so the box can only come from that rule.
    // The last one passes the form's rules and is refused because the account exists.
    const std::pair<std::vector<std::string>, const char*> refused[] = {
        {{"ab", "secret1", "secret1", "a@b.org"}, "M_zhTips"},
        {{"ann", "short", "short", "a@b.org"}, "M_mmTips"},
        {{"ann", "secret1", "secret2", "a@b.org"}, "Meg_mm"},
        {{"ann", "secret1", "secret1", "a'@b.org"}, "M_emTIps"},
        {{account().account, "secret1", "secret1", "a@b.org"}, "M_zhyicz"},
    };
    for (const auto& [texts, key] : refused) {
        submit(texts);
        expectBox(key);
        EXPECT_TRUE(player.seesLabel(texts[0]));
    }
    submit({"ann", "secret1", "secret1", "a@b.org"});
    // The account is saved as soon as it is registered, before there is a hero.
    EXPECT_EQ(savedAccount::name(), "ann");

    submit({"", ""});
    expectBox("Meg_ncbnwk");
    submit({"An'n", ""});
    expectBox("Meg_ncgz2");
    submit({"Ann", "ABCD1234"});
    expectBox("Meg_yqm");

    // The server table keeps what was typed.
    player.fill(player.input().nth(1), "");
    player.tapPicture("bonus-LongxBN.png");
    EXPECT_FALSE(player.sees(player.input()));
    player.tapPicture("bonus-LongxBN.png");
    // The height of the tick's centre within a button, as a share of the button's height from its
    // bottom: 54 up on a button 100 high gives 0.54.
    const auto markHeight = [this](const char* button) {
        const Rect bounds = player.picture(button)->worldBounds();
        return (player.picture("filter-BN-1.png")->worldBounds().centre().y - bounds.bottom()) / bounds.size.height;
    };
    EXPECT_NEAR(markHeight("login-BN-WOMAN.png"), 0.54f, 1e-4);
    player.tapPicture("login-BN-MAN.png");
    EXPECT_NEAR(markHeight("login-BN-MAN.png"), 0.546f, 1e-4);
    player.tapPicture("headpic03.png");
    // A drag that starts on one picture and ends on another must not choose either; headpic03 is
    // still expected below.
    player.drag(player.picture("headpic05.png"), player.picture("headpic02.png"));
    // The name is not typed again, so the nickname "Ann" proves that the form kept it while the
    // table was open.
    player.tapText("L_define");
    player.until<MainScene>();
    EXPECT_EQ(hero().nickname, "Ann");
    EXPECT_EQ(hero().headPicName, "headpic03.png");
    EXPECT_EQ(hero().gender, 1);
}

TEST_F(Logins, SwitchingSavesTheOtherAccountOnlyOnSuccess) {
    const realm::Credentials other = realm.createPlayer("Bert");
    startAtLogin();
    open("L_qhzh");
    submit({other.account, "wrong1"});
    expectBox("Meg_mmcw");
    EXPECT_EQ(savedAccount::name(), account().account);
    submit({other.account, other.password});
    player.until<MainScene>();
    EXPECT_EQ(hero().nickname, "Bert");
    EXPECT_EQ(savedAccount::name(), other.account);
}

TEST_F(Logins, AChangedPasswordServesTheNextLogin) {
    startAtLogin();
    // Bound by position: account, password, player id.
    const auto [name, old, id] = account();
    open("L_xgmm");
    // The second row breaks two rules, since the new password equals the old one and its
    // repetition differs. The box expected shows that the first of these is checked earlier.
    const std::pair<std::vector<std::string>, const char*> refused[] = {
        {{name, old, "short", "short"}, "M_mmTips"},
        {{name, old, old, "other1"}, "Msg_xjbt"},
        {{name, old, "newpass", "other1"}, "Msg_smmcw"},
        {{name, "wrong1", "newpass", "newpass"}, "Msg_jmmcw"},
    };
    for (const auto& [texts, key] : refused) {
        submit(texts);
        expectBox(key);
    }
    submit({name, old, "newpass", "newpass"});
    expectBox("Msg_xgcg");
    player.tapPicture("main-HUO-closeBN.png");
    player.logIn();
    // Nothing was typed for this login, so the new password must have been saved on the device.
    EXPECT_THAT(realm.lastBody("LoginAccount.php"), HasSubstr("password=newpass"));
    EXPECT_EQ(hero().id, id);
}

TEST_F(Logins, RecoveryNeedsTheAccountsOwnAddress) {
    const realm::Credentials other = realm.createPlayer("Bert");
    startAtLogin();
    open("L_wjmima");
    submit({other.account, "nowhere"});
    expectBox("M_emTIps");
    // Text that is no address is refused by the form itself, before any request.
    EXPECT_EQ(realm.requestCount("pwdfindback.php"), 0);
    submit({other.account, "someone@example.org"});
    expectBox("Msg_czmmsb");
    submit({other.account, other.account + "@example.org"});
    expectBox("Msg_mmyf");
    EXPECT_TRUE(player.sees<MangerAccount>());
}

}  // namespace
