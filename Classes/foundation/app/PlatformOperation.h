// The game's way to the host. A method that the host lacks is logged and skipped, and never stops the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/Host.h"

namespace game {

class LogoDelegate;

enum class SocialNetwork { TencentWeiBo, Sina, WeiXin, Facebook, Twitter };

class PlatformOperation {
public:
    /// Null stands for a host without any method.
    static void setHost(const host::Host* host);
    static const host::Host& host();

    /// The data folder, without a closing "/".
    static std::string getFilePath();
    static bool createDirIfNotExist(const std::string& path);
    static bool FileISExistC(const std::string& path);

    static std::string getDeviceInfo();
    /// The host's country code.
    static std::string getSystemLanguage();
    static void showExitDialog(const std::string& message, const std::string& yesText, const std::string& noText);
    /// No host takes the flag yet; this only logs the device's facts.
    static void setScreenOpen(bool on);
    /// No text is rejected for its pictographs.
    static bool isemoji(std::string_view) { return false; }
    /// True when the host rejects the text as too long.
    static bool checkStringlength(const std::string& text, int limit);
    /// Opens http and https addresses only.
    static void openUrl(const std::string& address);

    /// Starts the start-up downloads, and drops what ran them.
    static void downPlistFile(LogoDelegate* progress);
    static void releaseDownHandle();

    static void buyProductByProduct_ID(const std::string& productId, const std::string& payload);
    /// Pending also when the host cannot say, or says something unknown.
    static host::PurchaseStatus getGooglePlayStatus();
    static std::string getGooglePlayStr();
    static std::string getGooglePlaySig();
    static void disposeGooglePlayConnect();
    static void postPayNum(float amount);

    static void startRecording();
    static void stopRecording();
    /// For the result screens: stops the recorder if it records, or if the host cannot say whether it does.
    static void stopRecordingIfRunning();
    static void pauseRecordingIfRunning();
    static void resumeRecordingIfPaused();

    /// False when the host has no method for that network.
    static bool share(SocialNetwork network, const std::string& message, const std::string& picturePath);
    /// Nothing when the host cannot say, or says something unknown.
    static std::optional<host::ShareStatus> getShareStatus();
};

/// Whether an address starts with "http://" or "https://", in either case, and holds no control character.
bool isWebAddress(std::string_view address);

}  // namespace game
