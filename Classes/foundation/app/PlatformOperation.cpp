/*
 * Wraps the host's optional methods in static calls. The current host is never null, since an
 * empty one stands in, so a wrapper only has to test the method it is about to use. A missing
 * method turns into a harmless result, such as an empty text, false, a pending purchase or no
 * share status. Purchase and share states arrive as plain numbers and are narrowed to known values
 * here, before the rest of the game sees them.
 */
#include "Classes/foundation/app/PlatformOperation.h"

#include <algorithm>
#include <cctype>

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/app/DownloadList.h"
#include "engine/core/Files.h"

namespace game {
namespace {

using host::Host;
using host::PurchaseStatus;
using host::ShareStatus;

const Host kHostWithoutMethods;
// Borrowed, not owned: a host passed to `setHost` must outlive its use here, and passing null puts
// the empty host back.
const Host* currentHost = &kHostWithoutMethods;

std::string askForText(const std::function<std::string()>& method, std::string_view name) {
    log("{}{}", method ? "获取到" : "未能获取到", name);
    // A missing method and an empty answer look the same to the caller; only the log tells them
    // apart.
    return method ? method() : std::string();
}

std::string askForDeviceFact(const std::function<std::string()>& method, std::string_view name) {
    std::string fact = askForText(method, name);
    if (method) {
        log("创建obj成功");
        log("str===== {}", fact);
        log("转换完毕 {}", fact);
    }
    return fact;
}

/// For the methods of the host's shared object.
template <class Method, class... Args>
void callShared(const Method& method, std::string_view name, const Args&... args) {
    log("正确获取到 jobj");
    // Returning here ends the call, so the line below is logged only when the method is missing.
    if (method) return method(args...);
    log("未能获取到{}", name);
}

bool startsWithIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text.substr(0, lowerCase.size()), lowerCase,
                              [](unsigned char left, char right) { return std::tolower(left) == right; });
}

}  // namespace

bool isWebAddress(std::string_view address) {
    return (startsWithIgnoringCase(address, "http://") || startsWithIgnoringCase(address, "https://")) &&
           std::ranges::none_of(address, [](unsigned char c) { return std::iscntrl(c) != 0; });
}

void PlatformOperation::setHost(const Host* host) { currentHost = host ? host : &kHostWithoutMethods; }

const Host& PlatformOperation::host() { return *currentHost; }

std::string PlatformOperation::getFilePath() {
    std::string path = files::writablePath();
    // Drops a single slash, turning "/data/game/" into "/data/game", so callers add their own
    // before a file name.
    if (path.ends_with('/')) path.pop_back();
    return path;
}

bool PlatformOperation::createDirIfNotExist(const std::string& path) {
    if (!host().createDirIfNotExist) {
        log("Can not find createDirIfNotExist");
        return false;
    }
    log("find createDirIfNotExist   ffff");
    host().createDirIfNotExist(path);
    // Says that the host was asked, not that the folder now exists.
    return true;
}

bool PlatformOperation::FileISExistC(const std::string& path) { return files::exists(path); }

std::string PlatformOperation::getDeviceInfo() {
    return askForDeviceFact(host().getAndroidDeviceId, "getAndroidDeviceId");
}

std::string PlatformOperation::getSystemLanguage() {
    return askForDeviceFact(host().getCountryLanguage, "getCountryLanguage");
}

void PlatformOperation::showExitDialog(const std::string& message, const std::string& yesText,
                                       const std::string& noText) {
    if (!host().showNativeDialog) return log("未能获取到showNativeDialog");
    log("获取到showNativeDialog");
    host().showNativeDialog(message, yesText, noText);
}

void PlatformOperation::setScreenOpen(bool) { getDeviceInfo(); }

bool PlatformOperation::checkStringlength(const std::string& text, int limit) {
    if (!host().checkStringlength) {
        log("检测字符串函数返回失败");
        // False means "not too long" to the caller, so a host without this method lets texts of
        // any length pass.
        return false;
    }
    log("检测字符串函数返回成功");
    log("字符串 {}", text);
    return host().checkStringlength(text, limit);
}

void PlatformOperation::openUrl(const std::string& address) {
    if (!isWebAddress(address)) return log("Not a web address: {}", address);
    log("开始打开网址");
    if (host().openUrl) {
        host().openUrl(address);
    } else {
        log("没有找到openUrl");
    }
    log("退出网址接口函数");
}

void PlatformOperation::downPlistFile(LogoDelegate* progress) { DownloadList::share().DownloadStar(progress); }

// The list's counters and failure records go with it, so the next `downPlistFile` starts with a
// new list.
void PlatformOperation::releaseDownHandle() { DownloadList::releaseShare(); }

void PlatformOperation::buyProductByProduct_ID(const std::string& productId, const std::string& payload) {
    log("product_id {}", productId);
    callShared(host().sellPrudect, "sellPrudect", productId, payload, std::string(BRAKENHOLD_STORE_PUBLIC_KEY));
}

PurchaseStatus PlatformOperation::getGooglePlayStatus() {
    // A host without the method counts as answering 0.
    const auto status = static_cast<PurchaseStatus>(host().getPurchaseStatus ? host().getPurchaseStatus() : 0);
    switch (status) {
        case PurchaseStatus::Paid: log("1 支付成功"); break;
        case PurchaseStatus::Failed: log("2 支付失败"); break;
        case PurchaseStatus::StoreMissing: log("3 请安装Google play"); break;
        case PurchaseStatus::StoreUnreachable: log("4 连接商店服务器失败"); break;
        case PurchaseStatus::NotConsumed: log("5 购买成功 消耗失败"); break;
        case PurchaseStatus::Consumed: break;
        // Takes Pending itself and the numbers that have no case above, so callers never meet a
        // value outside the enumeration.
        default: return PurchaseStatus::Pending;
    }
    return status;
}

std::string PlatformOperation::getGooglePlayStr() { return askForText(host().getPurchase, "getPurchase"); }

std::string PlatformOperation::getGooglePlaySig() { return askForText(host().getSignature, "getSignature"); }

void PlatformOperation::disposeGooglePlayConnect() {
    if (host().googlePlayDispose) {
        log("jni:此函数存在");
        host().googlePlayDispose();
    } else {
        log("jni:此函数不存在");
    }
    log("jni-java函数执行完毕");
}

void PlatformOperation::postPayNum(float amount) { callShared(host().postPayNum, "postPayNum", amount); }

void PlatformOperation::startRecording() { callShared(host().startRecording, "startRecording"); }

void PlatformOperation::stopRecording() { callShared(host().stopRecording, "stopRecording"); }

void PlatformOperation::stopRecordingIfRunning() {
    // A missing status method counts as "recording" here, because a stop too many is preferred to
    // a recorder left running. `pauseRecordingIfRunning` decides the other way and does nothing
    // without a status.
    if (!host().getRecordingStatus || host().getRecordingStatus() == host::kRecorderRecording) stopRecording();
}

void PlatformOperation::pauseRecordingIfRunning() {
    if (host().getRecordingStatus && host().getRecordingStatus() == host::kRecorderRecording) {
        callShared(host().pauseRecording, "pauseRecording");
    }
}

void PlatformOperation::resumeRecordingIfPaused() {
    // Only an answer of exactly 1 resumes; a host that cannot tell is left alone.
    if (host().isPaused && host().isPaused() == 1) callShared(host().resumeRecording, "resumeRecording");
}

bool PlatformOperation::share(SocialNetwork network, const std::string& message, const std::string& picturePath) {
    // Indexed by the value of `SocialNetwork`, so both must keep the same order: WeiXin is 2 and
    // picks `shareWX`. A new network needs its entry at the same position here, or the index runs
    // past the end.
    constexpr Host::Share Host::*kMethods[] = {&Host::shareTencentWeiBo, &Host::shareSina, &Host::shareWX,
                                               &Host::shareFacebook, &Host::shareTwitter};
    const Host::Share& method = host().*kMethods[static_cast<int>(network)];
    if (!method) {
        log("The host cannot share to network {}", static_cast<int>(network));
        return false;
    }
    log("sina分享函数返回成功");
    log("字符串 {}", message);
    method(message, picturePath);
    // Means that the host's method was called, not that the player's post went out.
    return true;
}

std::optional<ShareStatus> PlatformOperation::getShareStatus() {
    if (!host().getStatus) return {};
    const auto status = static_cast<ShareStatus>(host().getStatus());
    // Compares against the first and last state only, so it relies on the states between Running
    // and Cancelled having no gaps.
    if (status < ShareStatus::Running || status > ShareStatus::Cancelled) return {};
    return status;
}

}  // namespace game
