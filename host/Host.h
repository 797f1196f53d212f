// What the game asks of the program that it runs in. A function left empty is a method that this host lacks.
#pragma once

#include <functional>
#include <string>

namespace host {

/// Every function is called on the main thread. Numbers are passed on as the host gives them.
struct Host {
    using Text = const std::string&;
    /// The picture's path is empty when there is no picture.
    using Share = std::function<void(Text message, Text picturePath)>;

    // The device

    /// "appId=…,model=…,systemVersion=…,deviceId=…,appVersion=…,Country=…"
    std::function<std::string()> getAndroidDeviceId;
    /// A country code such as "CN", "TW", "DE" or "RU".
    std::function<std::string()> getCountryLanguage;
    /// True rejects the text as too long. The chat passes the limit 140; 0 asks for the host's limit for a nickname.
    std::function<bool(Text text, int limit)> checkStringlength;
    std::function<void(Text path)> createDirIfNotExist;
    /// Only ever given an http or https address.
    std::function<void(Text address)> openUrl;
    /// The exit dialog. If the player confirms it, the host calls game::exitGame.
    std::function<void(Text message, Text confirm, Text cancel)> showNativeDialog;

    // The store

    /// Starts a purchase, whose outcome is polled.
    std::function<void(Text productId, Text payload, Text storePublicKey)> sellPrudect;
    /// A PurchaseStatus.
    std::function<int()> getPurchaseStatus;
    /// The data of the last purchase, and the store's signature of it.
    std::function<std::string()> getPurchase;
    std::function<std::string()> getSignature;
    std::function<void()> googlePlayDispose;
    /// Called once the server has confirmed a purchase.
    std::function<void(float amount)> postPayNum;

    // The screen recorder

    /// kRecorderStarting, kRecorderRecording, or any other number when it is idle.
    std::function<int()> getRecordingStatus;
    /// 1 while a recording is paused.
    std::function<int()> isPaused;
    /// 0 when this device cannot record.
    std::function<int()> getEnabled;
    std::function<void()> startRecording;
    std::function<void()> stopRecording;
    std::function<void()> pauseRecording;
    std::function<void()> resumeRecording;

    // Sharing

    Share shareTencentWeiBo;
    Share shareSina;
    Share shareWX;
    Share shareFacebook;
    Share shareTwitter;
    /// The ShareStatus of the last share.
    std::function<int()> getStatus;

    // The web view

    /// In pixels of the frame, y from the top.
    std::function<void(int x, int y, int width, int height)> displayWebView;
    std::function<void(Text address)> updateURL;
    std::function<void()> removeWebView;
};

enum class PurchaseStatus { Pending, Paid, Failed, StoreMissing, StoreUnreachable, NotConsumed, Consumed };
enum class ShareStatus { Running, Shared, Failed, Cancelled };

constexpr int kRecorderStarting = 0;
constexpr int kRecorderRecording = 7;

}  // namespace host
