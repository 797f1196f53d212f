/*
 * Follows the start of the game from the splash through the version request to the login, using
 * scripted replies and simulated time. Replies are queued per request name and used up in order;
 * once the queue is empty, the test server gives its ordinary reply, which leads to the login.
 * Most tests therefore queue their failures first and end by checking that the login appears.
 * Request counts show whether the game or the player's button sent a request again.
 */
#include <filesystem>

#include "Classes/foundation/app/LogoScene.h"
#include "Classes/foundation/net/ServerList.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "tests/engine/net/ScriptedServer.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kVersion = "verfyversion.php";

class Start : public support::GameTest {
protected:
    // Waits for the logo picture, which follows the splash, so that later waits count from about
    // the first version request.
    void launchPastSplash() {
        player.launch();
        player.untilPicture("login-logo.png");
    }
};

TEST_F(Start, ShowsTheSplashForThreeSecondsThenTheLogoThenTheLogin) {
    player.launch();
    // With the reply held, the logo screen stays up long enough to be examined below.
    player.holdReplies();
    player.wait(2.9);
    EXPECT_TRUE(player.seesPicture("Default-568h@2x.png"));
    EXPECT_EQ(realm.requestCount(kVersion), 0);
    EXPECT_EQ(player.music(), "");

    // The two waits add up to 3.1 s and so enclose the three-second limit: at 2.9 s the splash is
    // up and nothing was requested, at 3.1 s both have changed.
    player.wait(0.2);
    EXPECT_FALSE(player.seesPicture("Default-568h@2x.png"));
    EXPECT_TRUE(player.seesPicture(format("login-BG-1136-{}.png", ServerList::share().backgroundVariant)));
    EXPECT_TRUE(player.seesLabel("Ver: 1.0.0"));
    EXPECT_TRUE(player.seesText("L_ResourceIng"));
    EXPECT_EQ(player.find<ProgressBar>()->percent(), 100);
    EXPECT_EQ(player.music(), "LoginScene.mp3");

    player.releaseReplies();
    EXPECT_TRUE(player.sees(player.ofClass("LoginScene"))) << player.screen();
    EXPECT_EQ(realm.lastBody(kVersion),
              format("AppID=com.QuillfenCard.Brakenhold&curversion=1.0.0&platform=6&DeviceID=test&username=&password="
                     "&lan={}",
                     static_cast<int>(language())));
}

TEST_F(Start, RefreshesTheSavedAccountAndNeverShowsItsPassword) {
    startAtLogin();
    EXPECT_THAT(realm.lastBody(kVersion),
                HasSubstr("&username=" + account().account + "&password=" + account().password));
    EXPECT_EQ(settings().getSecret("AutoLoginPassword"), account().password);
    EXPECT_EQ(settings().getString("AutoNikcname"), "Tester");
    EXPECT_EQ(settings().getString("AutoLevel"), std::to_string(kReadyLevel));

    // The account name must be in the log. This shows that the log is really filled, without which
    // the next check would pass on an empty one.
    EXPECT_THAT(player.log(), HasSubstr(account().account));
    EXPECT_THAT(player.log(), Not(HasSubstr(account().password)));
    // An entry that cannot be read as a file counts as empty text and passes.
    for (const auto& entry : std::filesystem::directory_iterator(player.dataFolder())) {
        EXPECT_THAT(files::read(entry.path().string()).value_or(""), Not(HasSubstr(account().password))) << entry;
    }
}

TEST_F(Start, AReplyWithoutAnAccountBlanksTheSavedOne) {
    // The reply names the test server itself as the download address, so the downloads after the
    // version check stay local.
    const std::string downloads = format("http://127.0.0.1:{}", realm.port());
    realm.answerNext(
        kVersion,
        Json::object({{"result", "1"}, {"downip", downloads}, {"bing", "7"}, {"code", true}, {"serverid", "9"}})
            .dump());
    startAtLogin();
    EXPECT_EQ(settings().getString("AutoLoginName"), "");
    EXPECT_EQ(settings().getSecret("AutoLoginPassword"), "");
    EXPECT_EQ(ServerList::share().bing, "7");
    EXPECT_EQ(ServerList::share().serverid, "9");
    EXPECT_TRUE(ServerList::share().code);
}

TEST_F(Start, KeepsAskingAnUnreachableServerEveryTwoSeconds) {
    realm.stop();
    launchPastSplash();
    // Tries fall at about 0, 2 and 4 s, and all three fail, yet only one box may be open.
    player.wait(4.5);
    EXPECT_EQ(player.count(player.text("F_wlbgl")), 1);

    realm.start();
    // The server is back at 4.5 s. At 5.5 s no try is due yet; the one at 6 s is the first to
    // arrive, so the count is 1 at 6.5 s.
    player.wait(1);
    EXPECT_EQ(realm.requestCount(kVersion), 0);
    player.wait(1);
    EXPECT_EQ(realm.requestCount(kVersion), 1);
    EXPECT_TRUE(player.sees(player.ofClass("LoginScene"))) << player.screen();
}

TEST_F(Start, AReplyThatOnlyTricklesFailsLikeASilentOne) {
    // A silent line is given 3 s here; the lowest speed stays the game's own.
    engine::HttpClient::share().setPatience({.stalled = std::chrono::seconds(3)});
    engine::ScriptedServer server;
    // Never silent, and far longer than any time-out but the whole transfer's: before that, the player would have
    // nothing to press.
    server.answerNext({.body = std::string(10'000, ' '), .piece = 10, .every = std::chrono::seconds(1)});
    player.setup.server = server.url();
    launchPastSplash();
    player.untilText("F_wlbgl");
    EXPECT_EQ(server.received().size(), 1);
}

TEST_F(Start, AReplyWithoutAResultIsAFailureAndNoNewVersion) {
    const std::vector<std::string> replies{"<html>", "", "{}", R"({"result":""})", "0"};
    // All five replies are queued before the launch. Each press of the button uses up the next
    // one, and the fifth press meets an empty queue and reaches the login.
    for (const std::string& reply : replies) realm.answerNext(kVersion, reply);
    launchPastSplash();
    for (const std::string& reply : replies) {
        ASSERT_TRUE(player.seesText("F_wlbgl")) << reply;
        player.tapText("s_cs");
    }
    EXPECT_TRUE(player.sees(player.ofClass("LoginScene"))) << player.screen();
    EXPECT_EQ(player.host.callCount("openUrl"), 0);
}

TEST_F(Start, AskAgainResendsOnceAndLeavesFurtherTriesToTheButton) {
    realm.answerNext(kVersion, R"({"result":"2"})");
    realm.answerNext(kVersion, "down for maintenance");
    launchPastSplash();
    // Result 2 makes the game send the request once more by itself. The second reply is unusable,
    // and ten seconds later the count is still 2, unlike with an unreachable server, which is
    // asked every two seconds.
    player.wait(10);
    EXPECT_EQ(realm.requestCount(kVersion), 2);

    player.tapText("s_cs");
    EXPECT_TRUE(player.sees(player.ofClass("LoginScene"))) << player.screen();
}

TEST_F(Start, OnlyTheFirstOfSeveralRepliesCounts) {
    player.launch();
    player.holdReplies();
    // The splash takes 3 s, and the remaining 4.5 s hold requests at about 0, 2 and 4 s. All three
    // replies are released together, but the configuration that follows may be fetched only once.
    player.wait(3 + 4.5);
    player.releaseReplies();
    EXPECT_EQ(realm.requestCount(kVersion), 3);
    EXPECT_EQ(realm.requestCount("GameConfig.txt"), 1);
}

TEST_F(Start, ANewerBuildStopsTheGameAndOffersOnlyAWebAddress) {
    for (const char* address : {"file:///etc/passwd", "https://example.org/new"}) {
        realm.answerNext(kVersion, Json::object({{"result", address}}).dump());
        launchPastSplash();
        EXPECT_TRUE(player.seesText("Msg_bbgd"));
        player.tapText("L_gx");
        // The box closes for both addresses, and the logo scene stays without a further request,
        // so two launches make two requests in total.
        player.wait(10);
        EXPECT_FALSE(player.seesText("Msg_bbgd"));
        EXPECT_TRUE(player.sees<LogoScene>());
        player.quit();
    }
    EXPECT_EQ(realm.requestCount(kVersion), 2);
    // Only the second round may call openUrl, as the file address is not a web address.
    EXPECT_EQ(player.host.callCount("openUrl"), 1);
    EXPECT_EQ(player.host.lastCall("openUrl"), "https://example.org/new");
}

}  // namespace
}  // namespace game
