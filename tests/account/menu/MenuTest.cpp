/*
 * Tests the system menu from binding an account and renaming to settings, language, logout and the
 * links to other screens. Most tests act through the menu and then compare three places: what the
 * screen shows, what the device saved and what the realm was asked. Where a state would take long
 * to reach, it is set directly, either on the realm's player or in the client's shared objects.
 */
#include <filesystem>

#include "Classes/account/login/LoginScene.h"
#include "Classes/cards/album/FigureKam.h"
#include "Classes/foundation/app/SavedAccount.h"
#include "Classes/foundation/net/GlobalSchedule.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/shop/share/WeiBoShareView.h"
#include "engine/core/Files.h"
#include "realm/model/Player.h"
#include "tests/account/menu/MenuFixture.h"
#include "tests/support/Greetings.h"

namespace {

using namespace game;
using testing::HasSubstr;
using testing::Not;

class SystemMenu : public support::MenuFixture {
protected:
    void logInToMenu() {
        player.logIn();
        // The greetings that follow a login have to go first, since they stand over the home
        // screen.
        support::closeGreetings(player);
        openMenu();
    }

    /// A device account whose tutorial is over.
    void startUnbound() {
        player.logIn();
        // The realm's player and the client's tutorial are changed separately. The restart and
        // second login then let the client read the new level from the realm.
        realm.withPlayer(hero().id, [](realm::Player& newcomer) {
            newcomer.level = kReadyLevel;
            newcomer.guided = true;
        });
        player.skipTutorial();
        player.restart();
        logInToMenu();
    }

    /// In the log, and in the files that the game keeps.
    void expectNoTraceOf(const std::string& secret) {
        // Every text contains the empty string, so an empty secret would fail below for the wrong
        // reason.
        ASSERT_FALSE(secret.empty());
        EXPECT_THAT(player.log(), Not(HasSubstr(secret)));
        // Guards against a test that passes because it looked at nothing: at least one file with
        // the password's key must have been read.
        bool sawSettings = false;
        for (const auto& file : std::filesystem::directory_iterator(player.dataFolder())) {
            if (!file.is_regular_file()) continue;
            const std::string content = files::read(file.path().string()).value();
            if (content.find("AutoLoginPassword") == std::string::npos) continue;
            sawSettings = true;
            EXPECT_THAT(content, Not(HasSubstr(secret)));
        }
        EXPECT_TRUE(sawSettings);
    }
};

TEST_F(SystemMenu, EverythingIsKeptOverARestartAndNoSecretShows) {
    startUnbound();
    const int id = hero().id;
    const std::string devicePassword = savedAccount::password();
    const std::string sessionKey = hero().sessionKey;

    player.tapText("M_zhbd");
    submit({"ann_", "Tr0ub4dor", "ann@example.org"}, "M_bd");
    expectBox("M_zhbdcg");
    EXPECT_FALSE(player.sees(player.text("M_zhbd")));
    // With the binding button gone, the remaining ones are laid out anew; this is the place that
    // renaming gets.
    EXPECT_EQ(player.text("M_xgnc")->parent()->y(), 366);

    player.tapText("M_xgnc");
    submit({"Änne"}, "M_xg");
    expectBox("Meg_xgnccg");

    player.tapText("M_lxkf");
    // Characters with a meaning in a form body. Sent unescaped, "&" would end the field and "+"
    // would arrive as a space; the ticket is read back below.
    complain("Gold & gems", "1 + 1 = 3?");

    // Into German, or from German into Russian, in words that this test knows.
    const struct {
        Language language;
        const char* play;
        const char* welcome;
        const char* thanks;
    } switches[] = {{Language::German, "Spielen", "Willkommen zurück, Änne", "Danke"},
                    {Language::Russian, "Играть", "С возвращением, Änne", "Спасибо"}};
    // The target must differ from the language in use: German leads to Russian, any other to
    // German.
    const auto& to = switches[language() == Language::German ? 1 : 0];
    // Read before the switch, because language() answers with the new one afterwards.
    const char* const fromFlag = buttonOf(language()).flag;
    player.tapText("M_xtsz");
    // Turns the music off; the empty music() after the restart depends on it.
    player.tapText("M_yy");
    player.tapText(buttonOf(to.language).captionKey);
    expectBox("Msg_ggsz");
    // The words are written out here and not looked up by key, so a language that failed to change
    // cannot pass.
    EXPECT_TRUE(player.seesLabel(to.play)) << player.screen();
    for (const std::string& secret : {devicePassword, sessionKey, std::string("Tr0ub4dor")}) expectNoTraceOf(secret);

    player.restart();
    EXPECT_TRUE(player.sees(player.labelContaining(to.welcome))) << player.screen();
    logInToMenu();
    EXPECT_EQ(hero().id, id);
    EXPECT_EQ(savedAccount::name(), "ann_");
    EXPECT_EQ(settings().getInt("LocaType"), static_cast<int>(to.language));
    EXPECT_TRUE(settings().getBool(buttonOf(to.language).flag) && !settings().getBool(fromFlag));
    EXPECT_EQ(player.music(), "");
    EXPECT_FALSE(player.sees(player.text("M_zhbd")));

    player.skip(kClerkSeconds);
    player.tapText("M_lxkf");
    player.tapText("M_sshf");
    player.tapLabel("Gold & gems");
    EXPECT_TRUE(player.seesLabel("1 + 1 = 3?"));
    EXPECT_TRUE(player.sees(player.labelContaining(to.thanks))) << player.screen();
    player.tapText("M_my");
    expectBox("Msg_GMEnd");
    expectBox("M_gxpj");

    // The second login brought its own session key. It is taken before logging out, so that it can
    // be searched for afterwards.
    const std::string newKey = hero().sessionKey;
    player.tapText("M_zhgl");
    GlobalSchedule::share().onlineRewardCountdown = 123;
    player.tapText("M_tcdl");
    player.until<LoginScene>();
    // The countdown may lose a second before it is saved.
    EXPECT_NEAR(settings().getInt("ReTime"), 123, 1);
    // One from changing the language, one from the logout just now.
    EXPECT_EQ(realm.requestCount("LogOut.php"), 2);
    for (const std::string& secret : {newKey, std::string("Tr0ub4dor")}) expectNoTraceOf(secret);
}

TEST_F(SystemMenu, AFewChoicesStandOverTheTabsEmblemOrInAFrame) {
    startAtHome();
    ServerList::share().bing = "1";
    openMenu();
    // Two opposite corners are enough for upright rectangles.
    const auto inside = [](const Rect& outer, const Rect& inner) {
        return outer.contains(inner.at(0, 0)) && outer.contains(inner.at(1, 1));
    };
    const Rect frame = player.ofClass("NineSlice").in(player.ofClass("AccountPage"))->worldBounds();
    for (const char* key : {"M_xgnc", "M_zhbd", "M_tcdl"})
        EXPECT_TRUE(inside(frame, player.text(key)->worldBounds())) << key;

    player.tapText("M_lxkf");
    const float crestTop = player.picture("menu-service-crest.png")->worldBounds().top();
    // World y grows upwards, so both buttons stand above the crest.
    for (const char* key : {"M_wjss", "M_sshf"}) EXPECT_LT(crestTop, player.text(key)->worldBounds().bottom()) << key;
}

TEST_F(SystemMenu, BindingRefusesBadInputAndKeepsIt) {
    const std::string taken = realm.createPlayer("Bob").account;
    startUnbound();
    const std::string deviceAccount = savedAccount::name();
    player.tapText("M_zhbd");
    for (const char* key : {"L_Account", "L_Password", "L_Mail"}) {
        const auto& caption = dynamic_cast<const engine::Label&>(player.text(key).node());
        const Rect page = caption.parent()->worldBounds();
        // The bounds of the lines are in the caption's own coordinates and have to be converted
        // before they are compared with the page. On a page 1000 wide, the middle may lie between
        // 205 and 215.
        const float middle = caption.toWorld(caption.linesBounds().centre()).x;
        EXPECT_NEAR((middle - page.left()) / page.width(), 0.21f, 0.005f) << key << " is centred on its place";
    }
    // The first four are refused by the form. Only the taken account is sent, hence the single
    // request counted below.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"_ann", "secret1", "a@b.org"}, "M_zhTips"}, {{"ann", "short", "a@b.org"}, "M_mmTips"},
        {{"ann", "secret1", "a@b"}, "M_emTIps"},      {{"ann", "secret1", "'a@b.org"}, "M_emTIps"},
        {{taken, "secret1", "a@b.org"}, "M_zhyicz"},
    };
    for (const auto& [typed, key] : cases) {
        submit(typed, "M_bd");
        expectBox(key);
        EXPECT_EQ(player.input().nth(2).text(), typed[2]);
    }
    EXPECT_EQ(realm.requestCount("Binding.php"), 1);

    // For a code without a message of its own, the box shows a general text with the number behind
    // it, and the device account stays saved.
    realm.answerNext("Binding.php", R"({"result":"4"})");
    player.tapText("M_bd");
    EXPECT_TRUE(player.seesLabel(text("s_Tips3") + "4"));
    EXPECT_EQ(savedAccount::name(), deviceAccount);
}

TEST_F(SystemMenu, RenamingIsFreeOnceAndThenCostsGems) {
    realm.createPlayer("Bob");
    // One gem short of two paid renames at 200 each: the free one leaves 399, the first paid one
    // 199, and the next is refused.
    arrange([](realm::Player& ada) { ada.setBalance(realm::Currency::Gems, 399); });
    startInMenu("M_xgnc");
    const std::pair<std::string, const char*> cases[] = {{"", "Meg_ncbnwk"},
                                                         {"一二三四五六七八九十一二三四五", "Meg_ncgz"},
                                                         {hero().nickname, "Meg_ncbd"},
                                                         {"O'Hara", "Meg_ncgz2"},
                                                         {"Bob", "Meg_ncbsy"}};
    for (const auto& [typed, key] : cases) {
        submit({typed}, "M_xg");
        expectBox(key);
    }
    EXPECT_EQ(player.input().text(), "Bob");
    // Refusals scripted for the name already typed. They must not use up the free rename, which
    // the unchanged 399 below confirms.
    for (const auto& [code, key] :
         {std::pair{1, "s_Tips1"}, {3, "s_Tips3"}, {4, "s_Tips4"}, {6, "Meg_ncbhf"}, {7, "Meg_gmbs"}}) {
        realm.answerNext("UpdateNickName.php", format(R"({{"result":"{}"}})", code));
        player.tapText("M_xg");
        expectBox(key);
    }

    submit({"Cleo"}, "M_xg");
    expectBox("Meg_xgnccg");
    EXPECT_EQ(hero().gems, 399);
    submit({"Dora"}, "M_xg");
    expectBox("Meg_xgqr", "L_qx");
    EXPECT_EQ(hero().nickname, "Cleo");
    // The input still holds "Dora" after the refusal to pay, so the same rename is asked for
    // again.
    player.tapText("M_xg");
    expectBox("Meg_xgqr", "L_xg");
    expectBox("Meg_xgnccg");
    EXPECT_EQ(savedAccount::nickname(), "Dora");
    EXPECT_TRUE(player.seesLabel("199")) << player.screen();
    submit({"Edda"}, "M_xg");
    expectBox("Meg_gmbs");
}

TEST_F(SystemMenu, SwitchesAreStoredAndALanguageCanBeDeclined) {
    startInMenu("M_xtsz");
    for (const auto& [key, setting] : {std::pair{"M_yy", "Music"}, {"M_yx", "Effect"}, {"M_zdsb", "OpenScreen"}}) {
        // The switches start on, so the first tap stores false and the second true.
        for (const bool on : {false, true}) {
            player.tapText(key);
            EXPECT_EQ(settings().getBool(setting), on) << setting;
        }
    }
    // The language in use is switched on and cannot be chosen again; another asks first.
    const Language inUse = language();
    player.tapText(buttonOf(inUse).captionKey);
    EXPECT_FALSE(player.sees<MessageBox>());
    player.tapText(buttonOf(inUse == Language::Russian ? Language::German : Language::Russian).captionKey);
    expectBox("Msg_ggsz", "L_qx");
    EXPECT_EQ(player.count(player.picture("filter-BNL_off.png")), 1);
    EXPECT_EQ(language(), inUse);
    // Declining must not log the player out, as a confirmed change of language does.
    EXPECT_EQ(realm.requestCount("LogOut.php"), 0);
}

TEST_F(SystemMenu, LeadsToTheForumTheSharePanelAndTheAlbum) {
    startInMenu("M_sjwl");
    player.tapText("M_gflt");
    EXPECT_EQ(player.host.lastCall("openUrl"), format("http://127.0.0.1:{}/", realm.port()));

    ServerList::share().code = false;
    // Leaving the tab and returning builds the page again, with the share button left out.
    player.tapText("M_zhgl");
    player.tapText("M_sjwl");
    EXPECT_FALSE(player.sees(player.text("M_fx")));
    player.tapText("M_tj");
    player.until<FigureKam>();

    ServerList::share().code = true;
    player.tapPicture("MBN-back-14.png");
    // The way back from the album may end in the menu or outside it; both are accepted.
    if (!player.seesText("M_sjwl")) openMenu();
    player.tapText("M_sjwl");
    player.tapText("M_fx");
    EXPECT_TRUE(player.sees<WeiBoShareView>());
    player.tapPicture("main-HUO-closeBN.png");
    EXPECT_FALSE(player.sees<WeiBoShareView>());
}

}  // namespace
