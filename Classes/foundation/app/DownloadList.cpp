/*
 * Brings the downloaded files up to date in a chain of requests, each started by the handler of
 * the one before: digests, configuration, file list, then all needed resources at once. The
 * digests come first because the list and the resources are checked against them. Digests,
 * configuration and list are asked for until they arrive, with growing waits, while a resource is
 * given up after a few failures. The end is reached when each needed resource has either arrived
 * or been given up, and progress is reported to a delegate that may vanish meanwhile.
 */
#include "Classes/foundation/app/DownloadList.h"

#include "Classes/foundation/app/CMD5Checksum.h"
#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/model/CardProfile.h"
#include "Classes/foundation/model/DownloadFolder.h"
#include "Classes/foundation/model/ItemTables.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/ui/GeneralMethod.h"
#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Scheduler.h"
#include "engine/net/HttpClient.h"

namespace game {
namespace {

constexpr std::string_view kFileList = keptFile::kFileList;
constexpr int kMaxAttempts = 3;
/// A broken server is asked without end, but it is not hammered: each wait in a row doubles, up to the longest.
constexpr float kFirstWait = 1;
constexpr float kLongestWait = 30;
// Limits the shift in later: 1 << 5 is 32 and already above the longest wait, so a larger exponent
// would only risk overflow.
constexpr int kLongestDoubling = 5;

/// False when nothing was written.
bool save(const HttpResponse& response, const std::string& path) {
    // An empty body counts as a failure and is not written.
    return response.succeeded && !response.body.empty() && files::write(path, response.body);
}

void sendAgain(const HttpResponse& response) { HttpClient::share().send(response.request); }

bool matchesDigest(const std::string& name, const std::string& path) {
    const std::string& expected = ServerList::share().GetMD5(name);
    // A name without a digest never matches. The check for empty is needed because GetMD5 returns
    // an empty string for an unreadable file, and two empty strings would be equal.
    return !expected.empty() && CMD5Checksum::GetMD5(path) == expected;
}

// Pads the number to three digits: 7 gives "cards-007", 42 "cards-042" and 123 "cards-123".
std::string cardPictureName(const std::string& entry) {
    const int number = toInt(entry);
    return (number <= 9 ? "cards-00" : number <= 99 ? "cards-0" : "cards-") + entry;
}

std::string resourcePath(const HttpResponse& response) { return downloadPath(response.request->tag); }

// A card entry stands for four pictures, so 7 yields cards-007_x.png, cards-007.png,
// cards-007_s.png and cards-007-m.png. The other two lists hold complete file names.
std::vector<std::string> listedFiles(const Json& list) {
    std::vector<std::string> names;
    for (const Json& entry : list["CardID"].items()) {
        for (const char* ending : {"_x.png", ".png", "_s.png", "-m.png"}) {
            names.push_back(cardPictureName(entry.toString()) + ending);
        }
    }
    for (const char* kind : {"UIImage", "Music"}) {
        for (const Json& entry : list[kind].items()) names.push_back(entry.toString());
    }
    return names;
}

}  // namespace

void DownloadList::DownloadStar(LogoDelegate* progress) {
    progress_ = weakOwner(progress);
    requestDigests();
}

// The name travels as the request's tag, from which the handlers derive the path to save to. A
// resent request keeps its tag and handler, so a retry ends up in the same place.
void DownloadList::DownloadGeneral(const std::string& path, const std::string& name, Handler handler) {
    const auto request = make<HttpRequest>();
    request->url = ServerList::share().downip + path;
    request->tag = name;
    request->target = this;
    request->handler = [this, handler](HttpResponse& response) { (this->*handler)(response); };
    HttpClient::share().send(request);
}

// Waits 1, 2, 4, 8 and 16 s for failures in a row, then 30 s each time. The handlers set
// failuresInRow_ back to 0 once their step has succeeded.
void DownloadList::later(const std::function<void()>& retry) {
    const float doubled = kFirstWait * static_cast<float>(1 << std::min(failuresInRow_, kLongestDoubling));
    const float wait = std::min(doubled, kLongestWait);
    ++failuresInRow_;
    log("{} s later, once more", wait);
    Scheduler::main().scheduleOnce(this, "retry", wait, [retry](float) { retry(); });
}

void DownloadList::sendLater(const HttpResponse& response) {
    // Captures the request itself, since the response is only a reference and the retry runs
    // later.
    later([request = response.request] { HttpClient::share().send(request); });
}

void DownloadList::requestDigests() {
    log("开始{}", ServerList::getSystemTime());
    if (!PlatformOperation::createDirIfNotExist(downloadFolder())) files::createDirectories(downloadFolder());
    DownloadGeneral(ServerList::getMD5FileURL(), ServerList::getMD5FileName(), &DownloadList::digestsArrived);
}

void DownloadList::digestsArrived(const HttpResponse& response) {
    const std::string path = keptFilePath(response.request->tag);
    if (!save(response, path)) return sendLater(response);
    log("下载MD5文件完成,大小:{}", response.body.size());

    const auto digests = Json::parse(files::read(path).value_or(""));
    // The file arrived but is not valid JSON, so this step starts over after the wait.
    if (!digests) return later([this] { requestDigests(); });
    failuresInRow_ = 0;
    ServerList::share().md5Map = (*digests)["md5"];
    DownloadGeneral(ServerList::getGameConfigURL(), "GameConfig.txt", &DownloadList::configurationArrived);
}

void DownloadList::configurationArrived(const HttpResponse& response) {
    // Parsed straight from the reply; unlike the digests and the list, the configuration is not
    // saved here. A failed request and an unreadable body are treated alike.
    const auto configuration = response.succeeded ? Json::parse(response.body) : std::nullopt;
    if (!configuration) return sendLater(response);
    failuresInRow_ = 0;

    loadConfigurationTables(*configuration);
    ServerList::share().publicip = (*configuration)["publicip"].toString();
    ServerList::share().servers = (*configuration)["server"];
    fileListAttempts_ = 0;
    checkFileList();
}

// Called again after each arrival of the list, so it forms a loop with fileListArrived. A list
// that is present but does not match is fetched up to three times; after that the one on disk is
// used. A missing list is fetched without being counted.
void DownloadList::checkFileList() {
    log("检测本地资源文件是否有更新...");
    if (PlatformOperation::FileISExistC(keptFilePath(kFileList))) {
        if (matchesDigest(std::string(kFileList), keptFilePath(kFileList))) return requestResources();
        log("文件列表不匹配");
        if (fileListAttempts_ == kMaxAttempts) {
            fileListAttempts_ = 0;
            return requestResources();
        }
        ++fileListAttempts_;
    }
    DownloadGeneral(ServerList::AllResourceNameURL(), std::string(kFileList), &DownloadList::fileListArrived);
}

void DownloadList::fileListArrived(const HttpResponse& response) {
    if (!save(response, keptFilePath(kFileList))) return sendLater(response);
    failuresInRow_ = 0;
    log("下载资源列表文件完成,大小:{}", response.body.size());
    checkFileList();
}

// Also true for a file that is present but has no digest to match.
bool DownloadList::checkFileNeedDownload(const std::string& name) {
    if (matchesDigest(name, downloadPath(name))) return false;
    if (PlatformOperation::FileISExistC(downloadPath(name))) {
        log("文件{}不匹配", name);
    } else {
        log("文件{}不存在", name);
    }
    return true;
}

void DownloadList::requestResources() {
    if (!CardProfile::share().setCardDonwloadFinish()) GeneralMethod::showNotice(text("Msg_dqsb"));

    std::vector<std::string> needed = listedFiles(loadPropertyList(keptFilePath(kFileList)));
    // The name is tested first, so a rejected one is never turned into a path or looked up on
    // disk.
    std::erase_if(needed,
                  [](const std::string& name) { return !isDownloadName(name) || !checkFileNeedDownload(name); });
    // Without requests no reply would come to end the run, so it ends here.
    if (needed.empty()) return finish();

    // Must be set before the requests go out, because countFinished compares with it.
    total_ = static_cast<int>(needed.size());
    if (progress_) progress_->getTotalDownLodNum(total_);
    const std::string folder = ServerList::getCardResourceURL();
    for (const std::string& name : needed) DownloadGeneral(folder + name, name, &DownloadList::resourceArrived);
}

void DownloadList::resourceArrived(const HttpResponse& response) {
    const std::string& name = response.request->tag;
    if (!response.succeeded) {
        log("文件不存在或返回文件数据失败重新下载文件:{}", name);
    } else if (!save(response, resourcePath(response))) {
        log("写入后文件为空重新下载文件:{}", name);
    } else {
        log("完成{}", name);
        // The digest is taken from the file as written, so damage in saving is noticed as well as
        // damage in transfer.
        if (matchesDigest(name, resourcePath(response))) return countFinished();
        log("写入后MD5不匹配重新下载文件:{}", name);
        // Bytes that fail their digest are never left where the screens load pictures and sounds from.
        files::remove(resourcePath(response));
    }
    downloadPNGAgain(response);
}

// Failures are counted per file name. The first and second send the request again at once; the
// third gives the file up but still counts it as finished, or the total would never be reached.
void DownloadList::downloadPNGAgain(const HttpResponse& failed) {
    const std::string& name = failed.request->tag;
    const int failures = ++failures_[name];
    if (failures >= kMaxAttempts) {
        log("多次尝试下载文件：{} 失败，放弃治疗", name);
        return countFinished();
    }
    log("第{}次尝试下载文件：{}", failures + 1, name);
    sendAgain(failed);
}

void DownloadList::countFinished() {
    ++finished_;
    if (progress_) progress_->getFinishDownLodNum(finished_);
    if (finished_ == total_) finish();
}

// Reports true also when some files were given up.
void DownloadList::finish() {
    log("完成{}", ServerList::getSystemTime());
    if (progress_) progress_->getIsDownLoadFinish(true);
}

}  // namespace game
