// The start-up downloads: the digests, the configuration, the file list, and every file that is missing or changed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/foundation/Engine.h"
#include "engine/net/HttpRequest.h"

namespace game {

class LogoDelegate {
public:
    virtual ~LogoDelegate() = default;
    /// Only when there is something to download.
    virtual void getTotalDownLodNum(int /*total*/) {}
    virtual void getFinishDownLodNum(int /*finished*/) {}
    virtual void getIsDownLoadFinish(bool /*finished*/) {}
};

/// The first three files are asked for until they come, each time a little later. A resource that keeps failing is
/// left for the next start.
class DownloadList : public Ref, public Singleton<DownloadList> {
public:
    void DownloadStar(LogoDelegate* progress);

    /// Whether the file is missing in the download folder or differs from its digest.
    static bool checkFileNeedDownload(const std::string& name);

private:
    using Handler = void (DownloadList::*)(const HttpResponse&);

    /// `path` follows the download server's address.
    void DownloadGeneral(const std::string& path, const std::string& name, Handler handler);

    /// Waits the longer, the more often the chain has failed in a row.
    void later(const std::function<void()>& retry);
    void sendLater(const HttpResponse& response);
    void requestDigests();
    void digestsArrived(const HttpResponse& response);
    void configurationArrived(const HttpResponse& response);
    void checkFileList();
    void fileListArrived(const HttpResponse& response);
    void requestResources();
    void resourceArrived(const HttpResponse& response);
    void downloadPNGAgain(const HttpResponse& failed);
    void countFinished();
    void finish();

    Weak<LogoDelegate> progress_;
    int finished_ = 0;
    int total_ = 0;
    int fileListAttempts_ = 0;
    int failuresInRow_ = 0;
    std::map<std::string, int> failures_;
};

}  // namespace game
