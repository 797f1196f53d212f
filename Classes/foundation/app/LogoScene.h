// The first scene: the splash, then the logo over the version check and the downloads' progress.
#pragma once

#include "Classes/foundation/app/DownloadList.h"
#include "Classes/foundation/app/VersionCheck.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {

class LogoScene : public Layer, public VersionCheckDelegate, public LogoDelegate {
public:
    static constexpr float kSplashSeconds = 3;

    static Ptr<Scene> scene();
    static Ptr<LogoScene> create() { return make<LogoScene>(); }

    LogoScene();

    void continueGameForVerfyVersion() override;

    void getTotalDownLodNum(int total) override;
    void getFinishDownLodNum(int finished) override;
    void getIsDownLoadFinish(bool finished) override;

private:
    void showLogo();
    void addProgress();

    Weak<Sprite> splash_;
    Weak<Label> progressLabel_;
    Weak<ProgressBar> progressBar_;
    Weak<VersionCheck> versionCheck_;
    int total_ = 0;
};

}  // namespace game
