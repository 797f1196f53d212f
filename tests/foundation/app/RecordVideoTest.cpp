/*
 * Drives the record button with simulated taps and compares the pictures on screen with the number
 * of calls that reach the simulated host. The fixture puts one button into a fresh scene before
 * each test. A test then changes what the host answers, taps, and reads both sides, so a button
 * that looks right but calls the host twice fails too.
 */
#include "Classes/foundation/app/RecordVideo.h"

#include "Classes/foundation/ui/Widgets.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

class Recorder : public support::GameTest {
protected:
    void SetUp() override {
        player.start();
        showButton();
    }

    void showButton() {
        const auto scene = make<Scene>();
        scene->add(RecordVideo::shareRecordVideo());
        director().replaceScene(scene);
        player.settle();
    }

    // Both queries are created with the fixture, before SetUp has put a button on screen, so they
    // can only find their target when a test uses them. That also lets them find the button of a
    // later scene.
    const support::Query toggle = player.the<Toggle>();
    const support::Query mark = player.picture("recordingBlink.png");
};

TEST_F(Recorder, RecordsOncePerScene) {
    EXPECT_EQ(toggle->worldBounds().at(1, 0), visible().at(1, 0));
    EXPECT_FALSE(player.sees(mark));
    player.tapPicture("startRecording.png");
    EXPECT_EQ(player.host.callCount("startRecording"), 1);
    EXPECT_TRUE(player.sees(mark));

    player.tapPicture("stopRecording.png");
    EXPECT_EQ(player.host.callCount("stopRecording"), 1);
    EXPECT_FALSE(player.sees(mark));
    // The button has recorded once in this scene, so this tap must leave the count at 1.
    player.tap(toggle);
    EXPECT_EQ(player.host.callCount("startRecording"), 1);

    director().replaceScene(make<Scene>());
    player.settle();
    showButton();
    player.tap(toggle);
    EXPECT_EQ(player.host.callCount("startRecording"), 2);
}

TEST_F(Recorder, ARecorderThatIsSlowToStartIsNotStartedTwice) {
    int status = host::kRecorderStarting;
    // The lambda captures status by reference, so the assignment further down changes the host's
    // answer without installing a new function.
    player.host.getRecordingStatus = [&] { return status; };
    player.tap(toggle);
    player.tap(toggle);
    EXPECT_FALSE(toggle.enabled());

    status = host::kRecorderRecording;
    player.settle();
    player.tap(toggle);
    EXPECT_TRUE(player.sees(mark));
    EXPECT_EQ(player.host.callCount("startRecording"), 1);
}

TEST_F(Recorder, ADeviceThatCannotRecordSaysSo) {
    player.host.canRecord = false;
    player.tap(toggle);
    EXPECT_TRUE(player.seesText("Msg_xttd"));
    EXPECT_FALSE(toggle.enabled());
    EXPECT_FALSE(player.sees(mark));
    EXPECT_TRUE(player.sees(player.picture("startRecording.png"))) << player.screen();
    EXPECT_FALSE(player.sees(player.picture("stopRecording.png")));
    EXPECT_EQ(player.host.callCount("startRecording"), 0);
}

TEST_F(Recorder, AHostThatCannotSayIsTrusted) {
    player.host.getEnabled = nullptr;
    player.host.getRecordingStatus = nullptr;
    player.tap(toggle);
    EXPECT_EQ(player.host.callCount("startRecording"), 1);
}

}  // namespace
}  // namespace game
