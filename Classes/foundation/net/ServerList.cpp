/*
 * Keeps track of the game servers and builds addresses from settings, replies and the shape of the
 * screen. getServerInfo copies one entry of `servers` into the current-server fields; chooseServer
 * calls it entry by entry until the id matches and only then records chosenIndex. The current
 * server can therefore differ from the chosen one. isScreenLong picks both the digest file and the
 * resource folder, so the two stay in step.
 */
#include "Classes/foundation/net/ServerList.h"

#include <ctime>

#include "Classes/foundation/model/DownloadFolder.h"
#include "Classes/foundation/ui/GeneralMethod.h"
#include "Classes/foundation/ui/Layout.h"
#include "engine/core/Clock.h"
#include "engine/core/Settings.h"

namespace game {
namespace {

constexpr std::string_view kDefaultVersionServer = "http://127.0.0.1:4469/orvandel/";
constexpr std::string_view kDefaultStorePage = "https://example.org/brakenhold";

/// The downloads' own test of the frame's shape. The ratio is taken in single precision, so a frame of exactly 1.7
/// (1020 x 600) counts as long here, while the layout factor counts it as narrow.
bool isScreenLong() {
    const Size frame = director().frameSize();
    const float ratio = frame.width / frame.height;
    return static_cast<double>(ratio) > 1.7;
}

}  // namespace

void ServerList::getServerInfo(int index) {
    const Json& entry = servers[index];
    id = entry["id"].toString();
    name = entry["name"].toString();
    ip = entry["ip"].toString();
    num = entry["num"].toString();
    status = entry["status"].toString();
    socketip = entry["socketip"].toString();
    port = entry["port"].toInt();
    // Outside the list `lan` becomes "1", while the other texts come out empty.
    lan = index >= 0 && index < servers.size() ? entry["lan"].toString() : "1";
}

// For "3" in a list with the ids 1, 3 and 5, entry 0 is loaded, then entry 1 matches and
// chosenIndex becomes 1. A miss leaves chosenIndex alone.
bool ServerList::chooseServer(const std::string& wanted) {
    for (int index = 0; index < servers.size(); ++index) {
        getServerInfo(index);
        if (id != wanted) continue;
        chosenIndex = index;
        return true;
    }
    return false;
}

// The reference, like GetCharMD5's pointer, may lead into md5Map, so do not keep it across a
// change of the map.
const std::string& ServerList::GetMD5(std::string_view file) const { return md5Map[file]["MD5Key"].asString(); }

void ServerList::setRandomStr() {
    constexpr int kVariants = 3;
    // The draw starts at 0, hence the 1 added to get 1 to 3.
    backgroundVariant = GeneralMethod::myRandomNum(kVariants) + 1;
}

void ServerList::set_random_android_str() {
    constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890";
    constexpr std::size_t kLength = 32;
    random_android_str.resize(kLength);
    for (char& character : random_android_str) character = kCharacters[GeneralMethod::myRandomNum(kCharacters.size())];
}

// `act` is put in front of the path unchanged, so it has to bring its own closing "/".
void ServerList::set_active_url(std::string_view act) {
    activeUrl = format("{}dunmarrow/RevoRovu/gameactivity.php?plat={}", act, kPlatform);
    log("active_url   {}", activeUrl);
}

std::string ServerList::getVerfyVersionURL() {
    std::string url = settings().getString(kVersionServerSetting, kDefaultVersionServer);
    // The setting may be written with or without the closing slash.
    if (!url.ends_with('/')) url += '/';
    url += "RevoRovu/verfyversion.php";
    log("版本检测地址:{}", url);
    return url;
}

std::string ServerList::getShareDownloadUrl() { return settings().getString(kStorePageSetting, kDefaultStorePage); }

std::string ServerList::getSystemTime() {
    const auto now = static_cast<std::time_t>(wallClock());
    std::tm local{};
    localtime_r(&now, &local);
    char digits[32];
    // strftime returns the number of characters written, 14 for this pattern, and that becomes the
    // string's length.
    return {digits, std::strftime(digits, sizeof digits, "%Y%m%d%H%M%S", &local)};
}

std::string ServerList::getMD5FileName() {
    return std::string(isScreenLong() ? keptFile::kLongDigests : keptFile::kNarrowDigests);
}

std::string ServerList::getMD5FileURL() { return "/orvandel/configdata/" + getMD5FileName(); }

std::string ServerList::getGameConfigURL() { return "/orvandel/configdata/GameConfig.txt"; }

std::string ServerList::getResourceFolder() { return isScreenLong() ? "NewResourceNext" : "ResourceNarrowNext"; }

std::string ServerList::getCardResourceURL() { return "/orvandel/" + getResourceFolder() + "/"; }

std::string ServerList::AllResourceNameURL() {
    std::string url = getCardResourceURL() + std::string(keptFile::kFileList);
    log("资源列表文件下载地址:{}", url);
    return url;
}

}  // namespace game
