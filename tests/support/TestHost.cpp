/*
 * Fills the host's replaceable functions with lambdas that answer from this object's public
 * fields. Fields are read at the moment of the call, so a test can change an answer between two
 * calls. Requests are recorded through note, and callCount and lastCall search that record. Plain
 * status getters leave no trace there.
 */
#include "tests/support/TestHost.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "host/common/Device.h"
#include "host/common/TestStore.h"

namespace support {

using namespace engine;

namespace {

constexpr int kRecorderIdle = 1;

}  // namespace

// The lambdas hold this object's address. A copy would take over lambdas that still act on the
// original, which is why copying is deleted.
TestHost::TestHost() {
    getAndroidDeviceId = [this] {
        note("getAndroidDeviceId");
        return host::deviceInfo(deviceId, country);
    };
    getCountryLanguage = [this] { return country; };
    checkStringlength = [this](Text text, int limit) {
        note("checkStringlength", {text, std::to_string(limit)});
        return host::isTooLong(text, limit);
    };
    // Really creates the folders, and is not noted.
    createDirIfNotExist = [](Text path) { files::createDirectories(path); };
    openUrl = [this](Text address) { note("openUrl", {address}); };
    showNativeDialog = [this](Text message, Text yes, Text no) { note("showNativeDialog", {message, yes, no}); };

    sellPrudect = [this](Text productId, Text payload, Text key) {
        note("sellPrudect", {productId, payload, key});
        // The sale is settled within the call, so purchaseOutcome must be set beforehand; the next
        // poll already sees it. A receipt is made whatever the outcome. Purchase and signature
        // come from the same one, so they belong together.
        purchaseStatus = purchaseOutcome;
        const host::Receipt receipt = host::makeTestReceipt(productId, payload);
        purchase = receipt.purchase;
        signature = receipt.signature;
    };
    getPurchaseStatus = [this] { return static_cast<int>(purchaseStatus); };
    getPurchase = [this] { return purchase; };
    getSignature = [this] { return signature; };
    googlePlayDispose = [this] { note("googlePlayDispose"); };
    postPayNum = [this](float amount) { note("postPayNum", {format("{}", amount)}); };

    getRecordingStatus = [this] { return recordingStatus; };
    isPaused = [this] { return recordingPaused ? 1 : 0; };
    getEnabled = [this] { return canRecord ? 1 : 0; };
    const auto control = [this](const char* method, int status, bool paused) {
        // Copies the method, status and flag, since the returned function outlives both this call
        // and the constructor. Pausing keeps the recording status and only raises the flag;
        // stopping clears the flag as well.
        return [=, this] {
            note(method);
            recordingStatus = status;
            recordingPaused = paused;
        };
    };
    startRecording = control("startRecording", host::kRecorderRecording, false);
    stopRecording = control("stopRecording", kRecorderIdle, false);
    pauseRecording = control("pauseRecording", host::kRecorderRecording, true);
    resumeRecording = control("resumeRecording", host::kRecorderRecording, false);

    // Sharing only leaves a note. What getStatus reports afterwards is whatever the test has put
    // in shareStatus.
    const auto share = [this](const char* method) {
        return [=, this](Text message, Text picturePath) { note(method, {message, picturePath}); };
    };
    shareTencentWeiBo = share("shareTencentWeiBo");
    shareSina = share("shareSina");
    shareWX = share("shareWX");
    shareFacebook = share("shareFacebook");
    shareTwitter = share("shareTwitter");
    getStatus = [this] { return static_cast<int>(shareStatus); };

    displayWebView = [this](int x, int y, int width, int height) {
        // Noted as one ready-made argument, such as "0|10|300|200", which reads the same as four
        // joined ones.
        note("displayWebView", {format("{}|{}|{}|{}", x, y, width, height)});
    };
    updateURL = [this](Text address) { note("updateURL", {address}); };
    removeWebView = [this] { note("removeWebView"); };
}

// Gives 0 for functions that do not note themselves, such as getPurchase.
int TestHost::callCount(std::string_view method) const {
    return static_cast<int>(std::ranges::count(calls_, method, &Call::method));
}

// Searches from the newest call back. A call without arguments also gives an empty string, so only
// callCount tells it from no call.
std::string TestHost::lastCall(std::string_view method) const {
    const auto call = std::ranges::find(calls_.rbegin(), calls_.rend(), method, &Call::method);
    return call == calls_.rend() ? std::string() : call->arguments;
}

void TestHost::note(std::string method, const std::vector<std::string>& arguments) {
    calls_.push_back({std::move(method), join(arguments, "|")});
}

}  // namespace support
