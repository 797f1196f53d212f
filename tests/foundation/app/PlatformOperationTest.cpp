/*
 * Calls PlatformOperation, DeviceData and WebViewBridge against a TestHost and checks what reaches
 * the host and what comes back. The fixture sets its own device as the host before each test and
 * takes it away afterwards. Some tests replace one of the host's functions by a lambda or by
 * nullptr, and others read the last call of a method, whose arguments are joined by bars.
 */
#include "Classes/foundation/app/PlatformOperation.h"

#include <gmock/gmock.h>

#include "Classes/foundation/app/DeviceData.h"
#include "Classes/foundation/app/WebViewBridge.h"
#include "tests/support/TestHost.h"

namespace game {
namespace {

using host::PurchaseStatus;

class HostBridge : public testing::Test {
protected:
    HostBridge() { PlatformOperation::setHost(&device); }
    ~HostBridge() override {
        // The order matters: the singletons go while the host is still set, and the host is unset
        // before the device, a member, is destroyed. DeviceData must go too, since it asks the
        // host only once and would carry its facts into the next test.
        releaseSingletons();
        PlatformOperation::setHost(nullptr);
    }

    support::TestHost device;
};

TEST_F(HostBridge, TheDeviceIsAskedOnceAndItsFactsMayComeInAnyOrder) {
    int questions = 0;
    device.getAndroidDeviceId = [&] {
        ++questions;
        // The text is split at commas, and each pair at its first equals sign, so deviceId=d=1
        // gives d=1. An empty value, as for the model, and a fact that is not named, as the system
        // version, both come out as empty.
        return "deviceId=d=1,appId=app,model=,appVersion=2.1,Country=DE";
    };
    const DeviceData& facts = DeviceData::share();
    EXPECT_THAT((std::vector{facts.appId, facts.model, facts.systemVersion, facts.appVersion, facts.country}),
                testing::ElementsAre("app", "", "", "2.1", "DE"));
    EXPECT_EQ(DeviceData::share().getDeviceId(), "d=1");
    EXPECT_EQ(questions, 1);
}

TEST_F(HostBridge, AHostWithoutMethodsNeverStopsTheGame) {
    // With no host at all the questions have fixed answers: empty text, false, Pending or no
    // value. The orders simply do nothing.
    PlatformOperation::setHost(nullptr);
    // The joined text is empty only if all four answers are.
    EXPECT_EQ(PlatformOperation::getDeviceInfo() + PlatformOperation::getSystemLanguage() +
                  PlatformOperation::getGooglePlayStr() + PlatformOperation::getGooglePlaySig(),
              "");
    EXPECT_FALSE(PlatformOperation::checkStringlength(std::string(500, 'x'), 140));
    EXPECT_FALSE(PlatformOperation::createDirIfNotExist("/nowhere"));
    EXPECT_EQ(PlatformOperation::getGooglePlayStatus(), PurchaseStatus::Pending);
    EXPECT_EQ(PlatformOperation::getShareStatus(), std::nullopt);
    EXPECT_NO_THROW({
        PlatformOperation::showExitDialog("?", "yes", "no");
        PlatformOperation::openUrl("http://example.org");
        PlatformOperation::buyProductByProduct_ID("gems", "payload");
        PlatformOperation::disposeGooglePlayConnect();
        PlatformOperation::postPayNum(0);
        PlatformOperation::startRecording();
        PlatformOperation::stopRecordingIfRunning();
        PlatformOperation::pauseRecordingIfRunning();
        PlatformOperation::resumeRecordingIfPaused();
        PlatformOperation::share(SocialNetwork::Sina, "hello", "");
        WebViewBridge::create()->showWebView("http://example.org", 0, 0, 1, 1);
        WebViewBridge::create()->removeWebView();
    });
}

TEST_F(HostBridge, OnlyWebAddressesReachTheBrowserOrTheWebView) {
    // The scheme may be written in capitals. A scheme with nothing after it is refused, as are
    // other schemes, anything before the scheme and a line break within the address.
    const std::pair<const char*, bool> cases[] = {
        {"http://example.org", true},
        {"HTTPS://example.org/?a=1", true},
        {"", false},
        {"http:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-http://a", false},
        {"http://a\n--flag", false},
    };
    for (const auto& [address, passes] : cases) {
        PlatformOperation::openUrl(address);
        WebViewBridge::create()->updateURL(address);
        for (const char* method : {"openUrl", "updateURL"}) {
            // A refused address leaves the call of an earlier case as the last one, so the two
            // differ, which is what false expects.
            EXPECT_EQ(device.lastCall(method) == address, passes) << method << " " << address;
        }
    }
}

TEST_F(HostBridge, TheWebViewIsPlacedInWholePixels) {
    // Fractions are cut off towards zero and not rounded: 10.9 becomes 10, -0.9 becomes 0 and
    // 300.5 becomes 300.
    WebViewBridge::create()->showWebView("http://example.org", 10.9f, -0.9f, 300.5f, 200);
    EXPECT_EQ(device.lastCall("displayWebView"), "10|0|300|200");
    EXPECT_EQ(device.lastCall("updateURL"), "http://example.org");
}

TEST_F(HostBridge, APurchaseCarriesTheStoreKeyAndAnUnknownStateIsPending) {
    PlatformOperation::buyProductByProduct_ID("gems", "payload");
    // Only the shape of the key is checked, 392 characters of the Base64 alphabet, so another key
    // of that length would pass too.
    EXPECT_THAT(device.lastCall("sellPrudect"), testing::MatchesRegex("gems\\|payload\\|[A-Za-z0-9+/=]{392}"));

    // The range reaches past both ends of the known states 0 to 6. Both -1 and 7 must come back as
    // 0, the pending state.
    for (int state = -1; state <= 10; ++state) {
        device.getPurchaseStatus = [state] { return state; };
        EXPECT_EQ(static_cast<int>(PlatformOperation::getGooglePlayStatus()), state >= 0 && state <= 6 ? state : 0);
    }
}

TEST_F(HostBridge, EachNetworkHasItsOwnMethod) {
    const std::pair<SocialNetwork, std::string> cases[] = {{SocialNetwork::TencentWeiBo, "shareTencentWeiBo"},
                                                           {SocialNetwork::Sina, "shareSina"},
                                                           {SocialNetwork::WeiXin, "shareWX"},
                                                           {SocialNetwork::Facebook, "shareFacebook"},
                                                           {SocialNetwork::Twitter, "shareTwitter"}};
    for (const auto& [network, method] : cases) {
        // The method's name doubles as the shared text, so a call that reached another network's
        // method would be missing here. For Sina the expected call is shareSina|card.png.
        PlatformOperation::share(network, method, "card.png");
        EXPECT_EQ(device.lastCall(method), method + "|card.png");
    }
}

TEST_F(HostBridge, AResultScreenStopsTheRecorderUnlessItIsKnownToBeIdle) {
    // The count adds up over three calls: nothing for the idle recorder, one stop for the running
    // one, and one more when the state cannot be asked. Stopping thus treats an unknown recorder
    // as running, whereas pausing leaves it alone.
    PlatformOperation::stopRecordingIfRunning();
    EXPECT_EQ(device.callCount("stopRecording"), 0);
    device.recordingStatus = host::kRecorderRecording;
    PlatformOperation::stopRecordingIfRunning();
    device.getRecordingStatus = nullptr;
    PlatformOperation::stopRecordingIfRunning();
    EXPECT_EQ(device.callCount("stopRecording"), 2);
}

}  // namespace
}  // namespace game
