/*
 * Takes named screenshots of the start-up screens and of the message boxes. Each test prepares the
 * server replies or the backdrop, drives the player until the wanted state is on screen, and then
 * calls shot. The waits and taps matter as much as the pictures, because a shot taken too early
 * would show the state before.
 */
#include "Classes/foundation/app/LogoBackdrop.h"
#include "Classes/foundation/app/RecordVideo.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/ui/Screen.h"
#include "engine/core/Files.h"
#include "tests/support/Device.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

class StartGallery : public support::GameTest {
protected:
    struct EmptyScreen : Screen {};

    // The variant goes into the shared server list before the backdrop is built, since
    // addLogoBackdrop is handed only the screen. The returned screen belongs to the scene that has
    // just become current.
    Screen& showBackdrop(int variant) {
        ServerList::share().backgroundVariant = variant;
        const auto scene = make<Scene>();
        Screen& screen = *scene->add(make<EmptyScreen>());
        addLogoBackdrop(screen);
        director().replaceScene(scene);
        player.settle();
        return screen;
    }
};

TEST_F(StartGallery, SplashAndDownloads) {
    support::installPack(player.dataFolder(), player.setup.frame);
    // Three pictures are taken out of the installed pack so that something is left to download for
    // the last shot.
    for (const char* name : {"cards-001.png", "cards-026.png", "cards-037.png"}) files::remove(downloadPath(name));
    player.launch();
    player.shot("start-splash");
    player.until([&] { return player.seesText("L_ResourceIng"); });
    player.shot("start-checking");
    player.until([&] { return player.seesText("zygx") && player.find<ProgressBar>()->percent() > 50; });
    player.shot("start-downloading");
}

TEST_F(StartGallery, VersionBoxes) {
    // The empty first reply brings up the network box. The button then sends the request again,
    // which takes the second reply, and a web address as the result means a new version.
    realm.answerNext("verfyversion.php", "");
    realm.answerNext("verfyversion.php", R"({"result":"https://example.org/"})");
    player.launch();
    player.untilText("F_wlbgl");
    player.shot("start-no-network");
    player.tapText("s_cs");
    player.untilText("Msg_bbgd");
    player.shot("start-new-version");
}

TEST_F(StartGallery, WaitingAndRetry) {
    startAtLogin();
    realm.answerNext("LoginAccount.php", "");
    // Replies are held before the tap, or the waiting view could be gone before its shot.
    // Releasing the empty reply then brings the retry box.
    player.holdReplies();
    player.tapPicture("login-startBN.png");
    player.wait(0.3);
    EXPECT_TRUE(player.sees(player.ofClass("CutomWaitingView")));
    player.shot("box-waiting");
    player.releaseReplies();
    EXPECT_TRUE(player.sees(player.ofClass("AlterBoxCallBack")));
    player.shot("box-retry");
}

TEST_F(StartGallery, BackdropsQuestionAndRecorder) {
    player.start();
    showBackdrop(1).ask({.message = text("Msg_exit")});
    player.shot("box-question");

    showBackdrop(2).add(RecordVideo::shareRecordVideo());
    player.tapPicture("startRecording.png");
    player.shot("start-recording");

    showBackdrop(3);
    GeneralMethod::showNotice(text("s_Tips2") + "\n" + text("s_Tips4"));
    player.shot("box-notice");
}

}  // namespace
}  // namespace game
