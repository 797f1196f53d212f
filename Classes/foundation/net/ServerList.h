// The game's addresses: the servers and the chosen one, the account and download servers, and the files' digests.
#pragma once

#include <string>
#include <string_view>

#include "Classes/foundation/Engine.h"

namespace game {

/// The number by which the servers know this platform.
inline constexpr std::string_view kPlatform = "6";

class ServerList : public Singleton<ServerList> {
public:
    /// The settings that hold the version server's base address and the address of the game's store page.
    static constexpr std::string_view kVersionServerSetting = "VersionServer";
    static constexpr std::string_view kStorePageSetting = "StorePage";

    /// Makes that entry of `servers` the current server; outside the list, empties the current server.
    void getServerInfo(int index);
    /// Makes that server the current and chosen one. False when the list lacks it: its last entry is then current.
    bool chooseServer(const std::string& wanted);
    std::string getServerIP() const { return ip; }

    /// Empty when the file is not in the MD5 map.
    const std::string& GetMD5(std::string_view file) const;
    const char* GetCharMD5(std::string_view file) const { return GetMD5(file).c_str(); }

    /// Draws `backgroundVariant`.
    void setRandomStr();
    /// Draws `random_android_str`.
    void set_random_android_str();
    /// Takes the login reply's "act".
    void set_active_url(std::string_view act);

    static std::string getVerfyVersionURL();
    static std::string getShareDownloadUrl();
    /// The local date and time as one run of digits, for the download log.
    static std::string getSystemTime();

    // Paths to append to `downip`. Long and narrow screens have their own resources.
    static std::string getMD5FileName();
    static std::string getMD5FileURL();
    static std::string getGameConfigURL();
    static std::string getResourceFolder();
    static std::string getCardResourceURL();
    static std::string AllResourceNameURL();

    // The current server.
    std::string id;
    std::string name;
    std::string ip;  ///< The base of game requests; ends in "/".
    std::string num;
    std::string status;
    std::string lan;
    std::string socketip;
    int port = 0;

    // From the version reply.
    std::string downip;
    std::string serverid;  ///< The server that a registration preselects.
    std::string bing;      ///< "1" for a device account that is not bound yet.
    bool code = false;     ///< Off hides sharing.

    // From the downloads.
    std::string publicip;  ///< The base of account requests; ends in "/".
    Json servers;          ///< The configuration's "server".
    Json md5Map;           ///< The MD5 list's "md5".

    // From the login.
    int chosenIndex = 0;
    std::string bbs;
    std::string activeUrl;
    bool showActivity = false;
    bool backFromGame = false;

    int backgroundVariant = 0;       ///< 1 to 3 once drawn.
    std::string random_android_str;  ///< The developer payload of the next purchase.
};

}  // namespace game
